/*
 * Supplies the close picture to WindowControl, centred with its fractions kept.
 */
#include "mobile/ui/buttons/CloseBtn.h"

CloseBtn::CloseBtn() : WindowControl("CloseGraphics", false) {}
