// The main window's size, position and zoom level kept in the settings between starts. The first
// start finds nothing stored and leaves the window as it opens.
#pragma once

#include <QMargins>
#include <QRect>

class QMainWindow;

namespace orvela {

class TPohled;

// Where a window of geometry Okno (without its frame) goes so that its frame, Ramecek around it,
// lies within Volno, the screen's available area: its size cut to what fits, then moved the
// least that brings the frame inside.
QRect UmisteniOkna(const QRect& Volno, const QMargins& Ramecek, const QRect& Okno);

// Stores the window's geometry (QMainWindow::saveGeometry), the view's zoom level and which of
// its tool bars are shown.
void UlozOkno(const QMainWindow& Okno, const TPohled& Pohled);
// Restores what UlozOkno stored, if anything; the window stays on its screen's available area.
// A tool bar stored as shown is shown (each shows itself or not through its own action).
void ObnovOkno(QMainWindow& Okno, TPohled& Pohled);

}  // namespace orvela
