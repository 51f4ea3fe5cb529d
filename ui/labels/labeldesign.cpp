/*
 * Turns a label design into a light label: the box is converted from twips, while picture and
 * arrayIndex keep their defaults.
 */
#include "labeldesign.h"

#include "twips.h"

namespace quillrun {

LightLabel lightLabel(const LabelDesign& design) {
    LightLabel label;
    label.box = boxFromTwips(design.left, design.top, design.width, design.height);
    label.face = &design.face;
    label.opaque = design.opaque;
    label.framed = design.framed;
    label.align = design.align;
    label.font = design.font;
    label.toolTip = design.toolTip;
    label.handler = design.handler;
    return label;
}

} // namespace quillrun
