// The Weapons page: two text panels side by side over a grid of forty weapon pictures.
#include "forms.h"
#include "shared.h"

namespace vostrel::forms {

namespace weapons {

namespace {

// A 64 x 64 weapon picture in the grid of 10 columns and 4 rows, on a pitch of 72 pixels: one
// weapon or item drawn white on a dark red tile. A screen reader names it after the weapon and
// describes the drawing.
constexpr ControlSpec weaponTile(std::string_view name, int column, int row, std::string_view picture,
                                 std::string_view weapon, std::string_view description)
{
    // Column and row become the top-left corner, x = 8 + 72 × column and y = 264 + 72 × row,
    // leaving 8 pixels between 64-pixel tiles. For example, column 9, row 3 lands at 656, 480 and
    // spans to 720, 544. Nothing here bounds column or row: column 10 would start at 728, past the
    // 726 passed to topicPage below.
    return illustration(name, {8 + 72 * column, 264 + 72 * row, 64, 64}, picture, weapon, description);
}

} // namespace

// Each panel is named after the half of the catalogue it holds.
constexpr ControlSpec rightText = textPanel("Text1", {368, 8, 353, 249}, "weapons/Text1.txt",
                                            "Thrown weapons, heavy artillery, equipment and other items", 1);

// The left panel ends at x 358 and the right one starts at 368, leaving a 10-pixel gap. Both end
// at y 257, 7 pixels above the grid's first row at 264. This panel is declared and listed after
// the right one.
constexpr ControlSpec leftText
    = textPanel("Weapons", {8, 8, 350, 249}, "weapons/Weapons.txt", "Close-combat weapons and firearms", 0);

// This banner gets the extra argument 16, which the Vehicles and Walkthrough banners leave out.
constexpr ControlSpec banner = homePageBanner("Image42", 16);

// Tiles are placed only by their column and row arguments, not by Image number or declaration
// order: Image41 takes column 9 of row 0 at x 656. Across the forty calls each of the 40 cells is
// used exactly once, so a new or moved tile must take a free cell.
constexpr ControlSpec pocketDerring = weaponTile(
    "Image41", 9, 0, "weapons/Image41.gif", "Pocket Derring",
    "The Pocket Derring: a tiny derringer drawn large, two short barrels stacked over a bird's-head grip and a spur "
    "trigger.");

// Column 8, row 0: x 584 to 648, y 264 to 328.
constexpr ControlSpec harrow44 = weaponTile(
    "Image40", 8, 0, "weapons/Image40.gif", "Harrow .44",
    "The Harrow .44: a revolver facing right with a fluted cylinder, a hammer, a long barrel and a curved grip.");

// Column 7, row 0: x 512 to 576.
constexpr ControlSpec brask9Hush
    = weaponTile("Image39", 7, 0, "weapons/Image39.gif", "Brask 9 Hush",
                 "The Brask 9 Hush: a smaller pistol with a long round silencer ahead of its slide.");

// Column 6, row 0 at x 440. Row 0 runs right to left by Image number, from Image41 at column 9
// down to Image34 at column 2.
constexpr ControlSpec brask9
    = weaponTile("Image38", 6, 0, "weapons/Image38.gif", "Brask 9",
                 "The Brask 9: a pistol facing right with a square slide, a trigger guard and an angled grip.");

// Column 5, row 0 at x 368, the same x as the right text panel's left edge above it.
constexpr ControlSpec timberjawChainsaw = weaponTile(
    "Image37", 5, 0, "weapons/Image37.gif", "Timberjaw Chainsaw",
    "The Timberjaw Chainsaw from the side: the engine block with its loop handle at the left and a long toothed bar "
    "to the right.");

// Column 4, row 0: x 296 to 360.
constexpr ControlSpec canefieldMachete = weaponTile(
    "Image36", 4, 0, "weapons/Image36.gif", "Canefield Machete",
    "The Canefield Machete: a broad level blade widening to a clipped tip, its handle at the left with two rivets.");

// Column 3, row 0: x 224 to 288.
constexpr ControlSpec sidePocketCue = weaponTile(
    "Image35", 3, 0, "weapons/Image35.gif", "Side-Pocket Cue",
    "The Side-Pocket Cue: a very thin pool cue from corner to corner, a thick banded butt at one end and a small "
    "tip at the other.");

// Column 2, row 0 at x 152. Columns 0 and 1 of this row go to Image4 and Image1, which are
// declared further down.
constexpr ControlSpec longballBat = weaponTile(
    "Image34", 2, 0, "weapons/Image34.gif", "Longball Bat",
    "The Longball Bat: a baseball bat on the diagonal, its thick barrel up to the right and a knob at the handle end.");

// This is the bottom-right cell, column 9 of row 3: x 656 to 720, y 480 to 544, the furthest right
// and lowest any tile reaches.
constexpr ControlSpec roadsideJerrycan
    = weaponTile("Image33", 9, 3, "weapons/Image33.gif", "Roadside Jerrycan",
                 "The Roadside Jerrycan: a jerrycan with a triple handle at the top and a spout.");

// Column 9, row 2: y 408 to 472.
constexpr ControlSpec dragonbreathFlamer = weaponTile(
    "Image32", 9, 2, "weapons/Image32.gif", "Dragonbreath Flamer",
    "The Dragonbreath Flamer: a nozzle wand with a tongue of flame, its hose curling back to a round tank.");

// Column 9, row 1: y 336 to 400. Image33, Image32 and Image31 fill column 9 from the bottom up.
constexpr ControlSpec huntsmanLeverRifle = weaponTile(
    "Image31", 9, 1, "weapons/Image31.gif", "Huntsman Lever Rifle",
    "The Huntsman Lever Rifle: a long slim rifle with a lever loop under its grip and a curved wooden stock.");

// Column 5, row 3: x 368, y 480.
constexpr ControlSpec owlEyeGoggles
    = weaponTile("Image30", 5, 3, "weapons/Image30.gif", "Owl-Eye Goggles",
                 "The Owl-Eye Goggles: night-vision goggles with two forward tubes and a head strap.");

// Column 5, row 2: x 368, y 408.
constexpr ControlSpec quarryCharge
    = weaponTile("Image29", 5, 2, "weapons/Image29.gif", "Quarry Charge",
                 "The Quarry Charge: a canvas satchel with a shoulder strap and a short antenna.");

// Column 5, row 1: y 336. As in column 9, three consecutive Image numbers fill the column from the
// bottom up.
constexpr ControlSpec ironsleetDrum
    = weaponTile("Image28", 5, 1, "weapons/Image28.gif", "Ironsleet Drum",
                 "The Ironsleet Drum: a chunky shotgun with a big round drum magazine and a carry handle.");

// Column 1, row 3: x 80, y 480.
constexpr ControlSpec mortarman40
    = weaponTile("Image27", 1, 3, "weapons/Image27.gif", "Mortarman 40",
                 "The Mortarman 40: a fat short barrel over a big revolving cylinder, with a folding stock.");

// Column 1, row 2: x 80, y 408.
constexpr ControlSpec thunderlance50 = weaponTile(
    "Image26", 1, 2, "weapons/Image26.gif", "Thunderlance .50",
    "The Thunderlance .50: a very long rifle with a boxy muzzle brake, bipod legs reaching down and a scope.");

// Column 8, row 3: x 584, y 480. Image25 to Image23 fill row 3 right to left from here.
constexpr ControlSpec silverheadCane = weaponTile(
    "Image25", 8, 3, "weapons/Image25.gif", "Silverhead Cane",
    "The Silverhead Cane: an upright walking cane with a round knob on top, a thin shaft and a rubber tip.");

// Column 7, row 3: x 512, y 480.
constexpr ControlSpec sweetheartBouquet
    = weaponTile("Image24", 7, 3, "weapons/Image24.gif", "Sweetheart Bouquet",
                 "The Sweetheart Bouquet: three roses in a paper cone tied with a bow.");

// Column 6, row 3: x 440, y 480.
constexpr ControlSpec skylarkParachute = weaponTile(
    "Image23", 6, 3, "weapons/Image23.gif", "Skylark Parachute",
    "The Skylark Parachute: a dome canopy with panel lines, its rigging lines running down to a small pack.");

// Column 8, row 2: x 584, y 408.
constexpr ControlSpec skyhoundLauncher
    = weaponTile("Image22", 8, 2, "weapons/Image22.gif", "Skyhound Launcher",
                 "The Skyhound Launcher: a long square tube with a boxy sight on top and a crosshair mark.");

// Column 7, row 2: x 512, y 408.
constexpr ControlSpec dunmarrRpg
    = weaponTile("Image21", 7, 2, "weapons/Image21.gif", "Dunmarr RPG",
                 "The Dunmarr RPG: a launcher tube with two grips and a cone-shaped warhead at the front.");

// Column 6, row 2: x 440, y 408.
constexpr ControlSpec whistlerKnives
    = weaponTile("Image20", 6, 2, "weapons/Image20.gif", "Whistler Knives",
                 "The Whistler Knives: three small double-edged throwing knives fanned out, points up.");

// Column 8, row 1: x 584, y 336.
constexpr ControlSpec vireoBullpup
    = weaponTile("Image19", 8, 1, "weapons/Image19.gif", "Vireo Bullpup",
                 "The Vireo Bullpup: a short rifle with its magazine behind the trigger and a scope on top.");

// Column 7, row 1: x 512, y 336.
constexpr ControlSpec brackenCarbine = weaponTile(
    "Image18", 7, 1, "weapons/Image18.gif", "Bracken Carbine",
    "The Bracken Carbine: a carbine with a straight magazine, a carry handle on top, a triangular front sight and "
    "a short stock.");

// Column 6, row 1: x 440, y 336.
constexpr ControlSpec kovacKr9
    = weaponTile("Image17", 6, 1, "weapons/Image17.gif", "Kovac KR-9",
                 "The Kovac KR-9: a rifle with a strongly curved magazine, a wooden stock and a wooden handguard.");

// Column 4, row 3: x 296, y 480.
constexpr ControlSpec firebreakExtinguisher
    = weaponTile("Image16", 4, 3, "weapons/Image16.gif", "Firebreak Extinguisher",
                 "The Firebreak Extinguisher: a tall cylinder with a squeeze handle on top and a hose to a nozzle.");

// Column 3, row 3: x 224, y 480.
constexpr ControlSpec tagdauberSprayCan
    = weaponTile("Image15", 3, 3, "weapons/Image15.gif", "Tagdauber Spray Can",
                 "The Tagdauber Spray Can: an aerosol can with a nozzle cap and a fan of spray dots.");

// Column 2, row 3: x 152 to 216, y 480 to 544.
constexpr ControlSpec snapjackCamera
    = weaponTile("Image14", 2, 3, "weapons/Image14.gif", "Snapjack Camera",
                 "The Snapjack Camera seen from the front: its body, a big round lens, a flash window and a button.");

// Column 4, row 2: x 296, y 408.
constexpr ControlSpec firewaterBottle
    = weaponTile("Image13", 4, 2, "weapons/Image13.gif", "Firewater Bottle",
                 "The Firewater Bottle: a bottle with a rag in its neck and a flame on top.");

// Column 3, row 2: x 224, y 408.
constexpr ControlSpec weeperCanister
    = weaponTile("Image12", 3, 2, "weapons/Image12.gif", "Weeper Canister",
                 "The Weeper Canister: an upright capped cylinder with three puffs of gas above it.");

// Column 2, row 2: x 152, y 408.
constexpr ControlSpec pepperpotGrenade
    = weaponTile("Image11", 2, 2, "weapons/Image11.gif", "Pepperpot Grenade",
                 "The Pepperpot Grenade: a ribbed oval grenade with its lever at the side and a pull ring on top.");

// Column 4, row 1: x 296, y 336.
constexpr ControlSpec ridgebackPump
    = weaponTile("Image10", 4, 1, "weapons/Image10.gif", "Ridgeback Pump",
                 "The Ridgeback Pump: a long shotgun with a ribbed pump slide under its barrel and a full stock.");

// Column 3, row 1: x 224, y 336.
constexpr ControlSpec farrierSawnOff
    = weaponTile("Image9", 3, 1, "weapons/Image9.gif", "Farrier Sawn-Off",
                 "The Farrier Sawn-Off: two short shotgun barrels, drawn stacked, on a cut-down pistol-grip stock.");

// Column 2, row 1: x 152, y 336.
constexpr ControlSpec drumline45 = weaponTile(
    "Image8", 2, 1, "weapons/Image8.gif", "Drumline .45",
    "The Drumline .45: a submachine gun with a wooden stock, a round drum under its body, an upright front grip and "
    "a finned barrel.");

// Column 1, row 1: x 80, y 336.
constexpr ControlSpec stoat30 = weaponTile(
    "Image7", 1, 1, "weapons/Image7.gif", "Stoat 30",
    "The Stoat 30: a submachine gun with a curved magazine ahead of the trigger and a folded wire stock behind.");

// Column 0, row 2: its left edge at x 8 lines up with the left text panel above.
constexpr ControlSpec hawkreachSniper
    = weaponTile("Image6", 0, 2, "weapons/Image6.gif", "Hawkreach Sniper",
                 "The Hawkreach Sniper: a long rifle with a large scope on two rings and the knob of its bolt handle.");

// Column 0, row 0: the top-left cell at 8, 264, directly under the left text panel's bottom edge
// at 257.
constexpr ControlSpec knuckleIron = weaponTile(
    "Image4", 0, 0, "weapons/Image4.gif", "Knuckle Iron",
    "The Knuckle Iron: a knuckle-duster seen flat, four round finger holes in a row over a curved palm bar.");

// Column 0, row 3: the bottom-left cell, y 480 to 544.
constexpr ControlSpec buzzsawRotary
    = weaponTile("Image3", 0, 3, "weapons/Image3.gif", "Buzzsaw Rotary",
                 "The Buzzsaw Rotary: a bundle of parallel barrels with a motor housing and a carry handle on top.");

// Column 0, row 1: x 8, y 336.
constexpr ControlSpec waspMp = weaponTile(
    "Image2", 0, 1, "weapons/Image2.gif", "Wasp MP",
    "The Wasp MP: a compact boxy gun with a long straight magazine down through its grip and a stubby barrel.");

// At 496, 552, 8 pixels below the grid's bottom edge at 544. The Vehicles and Walkthrough pages
// put theirs at 488.
constexpr ControlSpec close = closePicture("Image5", 496, 552);

// Column 1, row 0 at x 80. It is declared after the close picture and listed last in kControls, so
// it lies below every other control. Any control placed over it would cover it.
constexpr ControlSpec jackflickKnife = weaponTile(
    "Image1", 1, 0, "weapons/Image1.gif", "Jackflick Knife",
    "The Jackflick Knife: an open flick knife on the diagonal, its slim pointed blade up to the right and its "
    "ribbed handle down to the left.");

// In stored order: the first listed lies on top.
constexpr const ControlSpec *kControls[] = {
    &rightText,
    &leftText,
    &banner,
    &pocketDerring,
    &harrow44,
    &brask9Hush,
    &brask9,
    &timberjawChainsaw,
    &canefieldMachete,
    &sidePocketCue,
    &longballBat,
    &roadsideJerrycan,
    &dragonbreathFlamer,
    &huntsmanLeverRifle,
    &owlEyeGoggles,
    &quarryCharge,
    &ironsleetDrum,
    &mortarman40,
    &thunderlance50,
    &silverheadCane,
    &sweetheartBouquet,
    &skylarkParachute,
    &skyhoundLauncher,
    &dunmarrRpg,
    &whistlerKnives,
    &vireoBullpup,
    &brackenCarbine,
    &kovacKr9,
    &firebreakExtinguisher,
    &tagdauberSprayCan,
    &snapjackCamera,
    &firewaterBottle,
    &weeperCanister,
    &pepperpotGrenade,
    &ridgebackPump,
    &farrierSawnOff,
    &drumline45,
    &stoat30,
    &hawkreachSniper,
    &knuckleIron,
    &buzzsawRotary,
    &waspMp,
    &close,
    &jackflickKnife,
};

} // namespace weapons

// The page is six pixels wider than the Vehicles and Walkthrough pages' 720, which leaves room
// past the grid's right edge at 720 and the right panel's at 721.
constexpr FormSpec Weapons = topicPage("Weapons", "Vostrel: Weapons", 726, 587, weapons::kControls);

// This is checked at compile time, so a layout that isWellFormed rejects stops the build.
static_assert(isWellFormed(Weapons));

} // namespace vostrel::forms
