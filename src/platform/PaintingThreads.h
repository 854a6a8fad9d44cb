#pragma once

namespace braidmere {

// Keeps the painting of the program's windows to one helper thread. Qt's raster painting hands every fill
// or line taller than about a hundred pixels to the global thread pool in slices of 64 lines, one thread
// woken for each slice; a screen's frames, scroll bars and grid lines are such fills, a few pixels wide,
// and waking a thread cost more than painting its slice (half the repaint of a full screen). One worker
// takes the slices in turn. The program runs nothing of its own on the global pool. Called once at start.
void PaintOnOneHelperThread();

} // namespace braidmere
