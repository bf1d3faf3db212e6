// The drawing surface widget, which is also the view of it: it shows a retained back surface
// (see platform/graphics/Surface.h) at a zoom level, scrolled when the zoomed surface is larger
// than the widget, copied to the screen when presented and whenever the widget is repainted.
//
// Frames: a widget pixel is a pixel of the visible part (the viewport), (0, 0) its top-left
// corner; the zoomed surface's pixel under it is that position plus the scroll offset. The
// surface is a grid of cells of Modul pixels (10), and the zoom level gives the pitch of the
// zoomed cells, floor(Modul x zoom / 100) kept within the pitches the picture is drawn at: each
// cell's grid line stays one pixel, the rest of the cell spreads over the rest of the pitch
// (TMrizkaZvetseni), and the surface pixel under a zoomed pixel is the one under its centre.
//
// The scrollable extent is the drawn part of the surface (SetObsah, from its top-left corner)
// at the zoom level; where it is smaller than the visible part it sits at the top-left and no
// scroll bar shows. The whole surface is still painted where it lies in the visible part.
//
// At a pitch other than the surface's own, or on a screen of more than one device pixel per
// widget pixel, a repaint does not scale the surface: the owner's drawer (SetKreslic) draws the
// zoomed picture straight at the pitch of device pixels into the repainted area, which goes to
// the screen in one pass.
#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/graphics/Bitmapa.h"
#include "platform/graphics/Surface.h"
#include "platform/graphics/Zvetseni.h"

class QKeyEvent;

namespace platform {

// The widget. At 100 % and at the surface's size it shows the surface pixel for pixel with no
// scroll bars: Present() copies the back surface to the screen, and so does every repaint of the
// widget's area. Between commands the back surface holds the last presented image, so a window
// that was covered or restored shows that image again. At another pitch the owner's drawer
// draws the picture at that pitch; without one, the surface's cells are zoomed to it (no
// smoothing). Beyond the zoomed surface the widget shows the window's colour.
class TDXDraw : public QAbstractScrollArea {
  Q_OBJECT
 public:
  // Draws the zoomed picture into Cil, whose pixel (0, 0) is the zoomed picture's pixel Pocatek,
  // at Roztec pixels a cell (device pixels: on a screen of two device pixels a widget pixel,
  // twice the view's pitch).
  using TKreslic = std::function<void(TDirectDrawSurface& Cil, TBod Pocatek, int Roztec)>;

  explicit TDXDraw(int SurfaceWidth, int SurfaceHeight, QWidget* Parent = nullptr);

  TDirectDrawSurface& Surface() { return Surface_; }
  // Copies the whole back surface to the screen.
  void Present();
  int Presents() const { return Presents_; }  // how many times Present() ran, for tests
  // How many repaints drew straight into the image behind the painter (the window's backing
  // store, an image the widget is rendered into) rather than through a picture of their own.
  int DirectPaints() const { return DirectPaints_; }

  // The surface's grid: cells of Modul pixels, drawn zoomed at pitches MinRoztec..MaxRoztec
  // (10, 3 and 80 at the start).
  void SetMrizka(int Modul, int MinRoztec, int MaxRoztec);
  // The repaints at another pitch go through Kreslic (none: the surface zoomed).
  void SetKreslic(TKreslic Kreslic);

  // The zoom level in percent (100 at the start).
  int Zoom() const { return Zoom_; }
  // The cells' pitch at the zoom level in widget pixels, and the zoom of one axis.
  int Roztec() const;
  TMrizkaZvetseni Mrizka() const { return TMrizkaZvetseni{Modul_, Roztec()}; }
  // Sets the zoom level (clamped to 1..10000); the surface pixel under the widget pixel Kotva
  // stays under it where the scroll range allows (at pitches of a cell's Modul pixels and above
  // exactly; below, where the surface pixel still has a zoomed pixel of its own).
  void SetZoom(int Procent, QPoint Kotva);
  // Sets the zoom level; the surface point Bod (in surface pixels, fractions allowed) comes under
  // the widget pixel Kotva where the scroll range allows.
  void SetZoom(int Procent, QPointF Bod, QPoint Kotva);
  void SetZoom(int Procent);
  // The drawn part of the surface from its top-left corner, in surface pixels (the whole
  // surface at the start): what the scroll bars reach.
  void SetObsah(QSize Obsah);
  QSize Obsah() const { return Obsah_; }
  // The drawn part at the current zoom, in widget pixels.
  QSize ZoomedSize() const;
  // The visible part's size as the scroll bars leave it at the current zoom and extent.
  QSize VisibleSize() const { return Okno_; }
  QPoint ScrollOffset() const;
  // The surface pixel under a widget pixel, and the widget pixel at a surface pixel's top-left
  // corner, at the current zoom and scroll position.
  QPoint SurfacePixelAt(QPoint WidgetPixel) const;
  QPoint WidgetPixelOf(QPoint SurfacePixel) const;
  // The surface point (in fractions of a surface pixel) at a widget point, and back.
  QPointF SurfacePointAt(QPointF WidgetPoint) const;
  QPointF WidgetPointOf(QPointF SurfacePoint) const;
  // The size of the visible part when no scroll bar is shown.
  QSize FullViewportSize() const;
  // Scrolls so that the surface pixel Pixel lies in the visible part.
  void EnsureVisible(QPoint SurfacePixel);
  // Scrolls just enough that the surface rectangle Oblast lies in the visible part (its
  // top-left corner first when it is larger); nothing when it already does.
  void EnsureVisible(QRect Oblast);

  QSize sizeHint() const override;

 signals:
  // The mouse over the surface, in surface pixels (which lie outside the surface while a
  // button held down keeps the mouse captured): a button pressed, the pointer moved with a
  // button held, a button released.
  void MouseDown(QPoint Pixel, Qt::MouseButton Button);
  void MouseMove(QPoint Pixel, Qt::MouseButtons Buttons);
  void MouseUp(QPoint Pixel, Qt::MouseButton Button);
  // A double click, in place of its second press (the release follows as MouseUp).
  void MouseDoubleClick(QPoint Pixel, Qt::MouseButton Button);
  // The pointer over the widget with or without a button held, in surface pixels, and the
  // pointer leaving the widget.
  void PointerAt(QPoint Pixel);
  void PointerLeft();
  // The wheel turned with Ctrl held, by Kroku notches (positive away from the user), over the
  // widget pixel Kde.
  void ZoomWheel(int Kroku, QPoint Kde);
  // A key pressed while the widget has the focus; Prijato set true by a receiver that used it.
  void KeyPressed(QKeyEvent* Event, bool& Prijato);

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  void mouseDoubleClickEvent(QMouseEvent* Event) override;
  void wheelEvent(QWheelEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  bool viewportEvent(QEvent* Event) override;
  // Mouse events sent to the widget itself rather than to its visible part are handled as if
  // they were sent there; the two share their origin.
  bool event(QEvent* Event) override;

 private:
  void UpdateScrollBars();
  // Draws the area Kresba (widget pixels inside the zoomed surface) straight into the image the
  // painter paints on, when that is a 32-bit image in memory seen at a whole device pixel ratio;
  // false, having drawn nothing, when it is not.
  bool PaintDirectly(QPainter& Painter, const QRegion& Oblast, const QRect& Kresba);

  TDirectDrawSurface Surface_;
  int Presents_ = 0;
  int DirectPaints_ = 0;
  int Zoom_ = 100;
  int Modul_ = 10;
  int MinRoztec_ = 3;
  int MaxRoztec_ = 80;
  TKreslic Kreslic_;
  QSize Obsah_;
  QSize Okno_;
  // The repainted area's pixels at another pitch, reused between repaints of one size, when
  // they cannot be drawn where the painter paints.
  std::unique_ptr<TDirectDrawSurface> Zvetseny_;
  // The first of the surface's rows equal to each, as of the surface's count of writes.
  std::vector<std::int32_t> Stejne_;
  std::uint64_t StejneZapisy_ = ~std::uint64_t{0};
};

}  // namespace platform
