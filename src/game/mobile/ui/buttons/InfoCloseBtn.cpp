/*
 * Supplies the info-close picture to WindowControl, centred without rounding.
 */
#include "mobile/ui/buttons/InfoCloseBtn.h"

InfoCloseBtn::InfoCloseBtn() : WindowControl("InfoCloseGraphics", false) {}
