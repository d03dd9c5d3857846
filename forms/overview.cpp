// The Overview page: facts, story and design, beside the three box covers.
#include "forms.h"
#include "shared.h"

namespace vostrel::forms {

namespace overview {

constexpr ControlSpec text = textPanel("Text1", {160, 8, 553, 537}, "overview/Text1.txt", "Overview");

constexpr ControlSpec banner = homePageBanner("Image1");

constexpr ControlSpec close = closePicture("Image5", 488, 552);

// The box cover for personal computers; lies over Image3, its foot under the banner.
constexpr ControlSpec pcBoxCover = illustration(
    "Image2", {8, 384, 141, 200}, "overview/Image2.jpg", "PC box cover",
    "The PC box cover: under a black PC CD-ROM band, the gold VOSTREL title over Rafe Ostrander in sunglasses, "
    "pistol in hand, between two gang members in silhouette, a police helicopter and the red bridge at sunset "
    "behind him, an 18 age badge at the foot.");

// The box cover for the first console.
constexpr ControlSpec lumenGxBoxCover = illustration(
    "Image3", {8, 208, 141, 200}, "overview/Image3.jpg", "Lumen GX box cover",
    "The Lumen GX box cover: under a cobalt blue LUMEN GX band, the gold VOSTREL title over Rafe Ostrander in "
    "sunglasses, pistol in hand, between two gang members in silhouette, a police helicopter and the red bridge at "
    "sunset behind him, an 18 age badge at the foot.");

// The box cover for the second console.
constexpr ControlSpec halcyonBoxCover = illustration(
    "Image4", {8, 8, 141, 200}, "overview/Image4.jpg", "Halcyon Box cover",
    "The Halcyon Box cover: under an emerald green HALCYON BOX band, the gold VOSTREL title over Rafe Ostrander in "
    "sunglasses, pistol in hand, between two gang members in silhouette, a police helicopter and the red bridge at "
    "sunset behind him, an 18 age badge at the foot.");

// In stored order: the first listed lies on top.
constexpr const ControlSpec *kControls[] = {
    &text, &banner, &close, &pcBoxCover, &lumenGxBoxCover, &halcyonBoxCover,
};

} // namespace overview

constexpr FormSpec Overview = topicPage("Overview", "Vostrel: Overview", 718, 588, overview::kControls);

static_assert(isWellFormed(Overview));

} // namespace vostrel::forms
