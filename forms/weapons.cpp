// The Weapons page: two text panels side by side over a grid of forty weapon pictures.
#include "forms.h"
#include "shared.h"

namespace vostrel::forms {

namespace {

// A 64 x 64 weapon picture in the grid of 10 columns and 4 rows, on a pitch of 72 pixels.
constexpr ControlSpec weaponTile(std::string_view name, int column, int row, std::string_view picture)
{
    return illustration(name, {8 + 72 * column, 264 + 72 * row, 64, 64}, picture);
}

// In stored order: the first listed lies on top (nothing on this page overlaps).
constexpr ControlSpec kControls[] = {
    textPanel("Text1", {368, 8, 353, 249}, "weapons/Text1.txt", 1),
    textPanel("Weapons", {8, 8, 350, 249}, "weapons/Weapons.txt", 0),
    homePageBanner("Image42", 16),
    weaponTile("Image41", 9, 0, "weapons/Image41.gif"),
    weaponTile("Image40", 8, 0, "weapons/Image40.gif"),
    weaponTile("Image39", 7, 0, "weapons/Image39.gif"),
    weaponTile("Image38", 6, 0, "weapons/Image38.gif"),
    weaponTile("Image37", 5, 0, "weapons/Image37.gif"),
    weaponTile("Image36", 4, 0, "weapons/Image36.gif"),
    weaponTile("Image35", 3, 0, "weapons/Image35.gif"),
    weaponTile("Image34", 2, 0, "weapons/Image34.gif"),
    weaponTile("Image33", 9, 3, "weapons/Image33.gif"),
    weaponTile("Image32", 9, 2, "weapons/Image32.gif"),
    weaponTile("Image31", 9, 1, "weapons/Image31.gif"),
    weaponTile("Image30", 5, 3, "weapons/Image30.gif"),
    weaponTile("Image29", 5, 2, "weapons/Image29.gif"),
    weaponTile("Image28", 5, 1, "weapons/Image28.gif"),
    weaponTile("Image27", 1, 3, "weapons/Image27.gif"),
    weaponTile("Image26", 1, 2, "weapons/Image26.gif"),
    weaponTile("Image25", 8, 3, "weapons/Image25.gif"),
    weaponTile("Image24", 7, 3, "weapons/Image24.gif"),
    weaponTile("Image23", 6, 3, "weapons/Image23.gif"),
    weaponTile("Image22", 8, 2, "weapons/Image22.gif"),
    weaponTile("Image21", 7, 2, "weapons/Image21.gif"),
    weaponTile("Image20", 6, 2, "weapons/Image20.gif"),
    weaponTile("Image19", 8, 1, "weapons/Image19.gif"),
    weaponTile("Image18", 7, 1, "weapons/Image18.gif"),
    weaponTile("Image17", 6, 1, "weapons/Image17.gif"),
    weaponTile("Image16", 4, 3, "weapons/Image16.gif"),
    weaponTile("Image15", 3, 3, "weapons/Image15.gif"),
    weaponTile("Image14", 2, 3, "weapons/Image14.gif"),
    weaponTile("Image13", 4, 2, "weapons/Image13.gif"),
    weaponTile("Image12", 3, 2, "weapons/Image12.gif"),
    weaponTile("Image11", 2, 2, "weapons/Image11.gif"),
    weaponTile("Image10", 4, 1, "weapons/Image10.gif"),
    weaponTile("Image9", 3, 1, "weapons/Image9.gif"),
    weaponTile("Image8", 2, 1, "weapons/Image8.gif"),
    weaponTile("Image7", 1, 1, "weapons/Image7.gif"),
    weaponTile("Image6", 0, 2, "weapons/Image6.gif"),
    weaponTile("Image4", 0, 0, "weapons/Image4.gif"),
    weaponTile("Image3", 0, 3, "weapons/Image3.gif"),
    weaponTile("Image2", 0, 1, "weapons/Image2.gif"),
    closePicture("Image5", 496, 552),
    weaponTile("Image1", 1, 0, "weapons/Image1.gif"),
};

} // namespace

constinit const FormSpec Weapons = topicPage("Weapons", "Vostrel: Weapons", 726, 587, kControls);

} // namespace vostrel::forms
