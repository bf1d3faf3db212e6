// The window's exports: "Exportovat obrazek..." writes the scene shown without the overlays (or
// its shapes, named .svg or .pdf), "Exportovat animaci..." the current timeline, its whole and
// then each step, as an animated GIF picture.
#pragma once

namespace orvela {

class TF_Main;

class TExportObrazu {
 public:
  explicit TExportObrazu(TF_Main& Okno) : Okno_(Okno) {}

  void Obrazek();
  void Animace();

 private:
  TF_Main& Okno_;
};

}  // namespace orvela
