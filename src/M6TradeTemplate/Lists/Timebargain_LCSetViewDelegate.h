#pragma once
// Declared once in the trade kit, for the time-bargain modules of both generations.
#include "TradeKit/Timebargain_LCSetViewDelegate.h"
