// The people of the pictures: the hero and the gangs in their colours.
#include "scenes_list.h"

namespace artgen::scenes {

using scene::Outfit;

// Builds the hero's outfit from fixed colours with shades on; only girth varies, and it is stored
// as given.
Outfit rafe(double girth)
{
    Outfit o;
    o.skin = QColor(196, 156, 116);
    o.hair = QColor(22, 20, 18);
    o.top = QColor(242, 242, 236);
    o.jacket = QColor(96, 106, 60);
    o.legs = QColor(74, 76, 80);
    o.shoes = QColor(242, 242, 242);
    o.beard = QColor(40, 32, 26);
    o.shades = true;
    o.girth = girth;
    return o;
}

// Derives an outfit deterministically from the gang and variant, so the same pair always gives the
// same look. Variant should be non-negative, because it indexes the tables through %.
Outfit gangMember(Gang g, int variant)
{
    Outfit o;
    const QColor skins[4] = {QColor(226, 186, 150), QColor(180, 130, 95), QColor(120, 82, 58), QColor(205, 160, 120)};
    const QColor hairs[4] = {QColor(30, 24, 20), QColor(70, 45, 25), QColor(15, 12, 10), QColor(120, 90, 50)};
    // Skin cycles every variant and hair every two, so neighbours differ. Example: variant 5 gives
    // skins[1] and hairs[2].
    o.skin = skins[variant % 4];
    o.hair = hairs[(variant / 2) % 4];
    // Variants 3, 8, 13 and so on are bald, whatever hair colour was picked.
    o.bald = variant % 5 == 3;
    switch (g) {
    case Gang::Telhados: // sky blue and white
        // Odd variants wear a blue top, white legs and a white bandana; even ones swap to a white
        // top, dark legs and a blue bandana.
        o.top = variant % 2 ? QColor(125, 190, 240) : QColor(245, 248, 250);
        // Only every third variant (0, 3, 6…) gets a visible jacket; the others get a fully
        // transparent colour.
        o.jacket = variant % 3 == 0 ? QColor(110, 178, 232) : QColor(0, 0, 0, 0);
        o.legs = variant % 2 ? QColor(235, 238, 240) : QColor(60, 90, 130);
        o.shoes = QColor(240, 240, 240);
        o.bandana = variant % 2 ? QColor(250, 250, 250) : QColor(120, 188, 238);
        // Variants 2, 6, 10… add a blue hat.
        if (variant % 4 == 2)
            o.hat = QColor(120, 188, 238);
        break;
    case Gang::Ganchos: // safety orange and black
        o.top = QColor(28, 28, 30);
        o.jacket = QColor(255, 122, 20);
        o.legs = QColor(30, 30, 34);
        o.shoes = QColor(70, 50, 30);
        if (variant % 2)
            o.hat = QColor(25, 25, 25);
        break;
    case Gang::Sorrel: // cream suits and maroon ties
        o.top = QColor(248, 246, 238);
        o.jacket = QColor(232, 222, 192);
        o.legs = QColor(226, 216, 186);
        o.shoes = QColor(70, 40, 25);
        o.tie = QColor(118, 22, 38);
        // Odd variants wear shades.
        o.shades = variant % 2 == 1;
        break;
    case Gang::Corbeaux: // slate grey and mustard yellow
        o.top = QColor(216, 172, 40);
        o.jacket = QColor(88, 96, 108);
        o.legs = QColor(50, 54, 62);
        o.shoes = QColor(25, 25, 25);
        o.bandana = variant % 2 ? QColor(216, 172, 40) : QColor(0, 0, 0, 0);
        // Every third variant gets a beard; the others get a fully transparent colour.
        o.beard = variant % 3 == 0 ? QColor(60, 45, 30) : QColor(0, 0, 0, 0);
        break;
    case Gang::Kings: // bottle green and gold tracksuits
        o.top = QColor(212, 172, 60);
        o.jacket = QColor(22, 96, 54);
        o.legs = QColor(22, 96, 54);
        o.shoes = QColor(240, 240, 240);
        if (variant % 2)
            o.hat = QColor(212, 172, 60);
        break;
    // Same for every variant: no variant-dependent detail.
    case Gang::Rattlers:
        o.top = QColor(190, 176, 130);
        o.jacket = QColor(160, 60, 36);
        o.legs = QColor(150, 138, 100);
        o.shoes = QColor(60, 40, 30);
        break;
    // Jacket is not set here, so it stays at Outfit's default.
    case Gang::Police:
        o.top = QColor(40, 60, 110);
        o.legs = QColor(30, 36, 60);
        o.shoes = QColor(15, 15, 15);
        o.hat = QColor(30, 40, 80);
        break;
    case Gang::Civilian: {
        const QColor tops[6] = {QColor(200, 60, 60),  QColor(240, 230, 200), QColor(60, 120, 170),
                                QColor(230, 180, 60), QColor(120, 160, 90),  QColor(150, 90, 150)};
        // Example: variant 7 gives tops[1] and, since 7 % 3 is 1, dark blue legs.
        o.top = tops[variant % 6];
        o.legs = variant % 3 ? QColor(60, 70, 110) : QColor(120, 110, 95);
        o.shoes = QColor(50, 40, 35);
        break;
    }
    }
    return o;
}

} // namespace artgen::scenes
