#pragma once

namespace sorvanta::ui {

// Lets screen readers see the per-track column as a table: one row per
// track, one column headed "Items Entered" or "Durations", each cell named
// as it reads ("Track 2: 56 items"). Installed once; later calls do nothing.
void InstallTrackColumnAccessibility();

}  // namespace sorvanta::ui
