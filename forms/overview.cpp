// The Overview page: facts, story and design, beside the three box covers.
#include "forms.h"
#include "shared.h"

namespace vostrel::forms {

namespace {

// In stored order: the first listed lies on top.
constexpr ControlSpec kControls[] = {
    textPanel("Text1", {160, 8, 553, 537}, "overview/Text1.txt", "Overview"),
    homePageBanner("Image1"),
    closePicture("Image5", 488, 552),
    // The box cover for personal computers; lies over Image3, its foot under the banner.
    illustration("Image2", {8, 384, 141, 200}, "overview/Image2.jpg", "PC box cover",
                 "The PC box cover: under a black PC CD-ROM band, the gold VOSTREL title over Rafe Ostrander in "
                 "sunglasses, pistol in hand, between two gang members in silhouette, a police helicopter and the red "
                 "bridge at sunset behind him, an 18 age badge at the foot."),
    // The box cover for the first console.
    illustration("Image3", {8, 208, 141, 200}, "overview/Image3.jpg", "Lumen GX box cover",
                 "The Lumen GX box cover: under a cobalt blue LUMEN GX band, the gold VOSTREL title over Rafe "
                 "Ostrander in sunglasses, pistol in hand, between two gang members in silhouette, a police "
                 "helicopter and the red bridge at sunset behind him, an 18 age badge at the foot."),
    // The box cover for the second console.
    illustration("Image4", {8, 8, 141, 200}, "overview/Image4.jpg", "Halcyon Box cover",
                 "The Halcyon Box cover: under an emerald green HALCYON BOX band, the gold VOSTREL title over Rafe "
                 "Ostrander in sunglasses, pistol in hand, between two gang members in silhouette, a police "
                 "helicopter and the red bridge at sunset behind him, an 18 age badge at the foot."),
};

} // namespace

constinit const FormSpec Overview = topicPage("Overview", "Vostrel: Overview", 718, 588, kControls);

} // namespace vostrel::forms
