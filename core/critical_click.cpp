/*
 * Playing the text only schedules its node's removal, kLifeTime seconds ahead.
 */
#include "core/critical_click.hpp"

void CriticalClick::Play() { scene().Destroy(node(), kLifeTime); }
