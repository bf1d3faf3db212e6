// The main window's size, position and zoom level kept in the settings between starts. The first
// start finds nothing stored and leaves the window as it opens.
#pragma once

class QMainWindow;

namespace orvela {

class TPohled;

// Stores the window's geometry (QMainWindow::saveGeometry) and the view's zoom level.
void UlozOkno(const QMainWindow& Okno, const TPohled& Pohled);
// Restores what UlozOkno stored, if anything; the window stays on its screen's available area.
void ObnovOkno(QMainWindow& Okno, TPohled& Pohled);

}  // namespace orvela
