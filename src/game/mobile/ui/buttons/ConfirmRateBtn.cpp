/*
 * Supplies the confirm picture to WindowControl, its centring offsets left unrounded.
 */
#include "mobile/ui/buttons/ConfirmRateBtn.h"

ConfirmRateBtn::ConfirmRateBtn() : WindowControl("ConfirmRateGraphics", false) {}
