// Animated GIFs in memory, through giflib: frames of one size, each shown for the same time,
// the animation looped forever. Nothing is written to a file here; the caller writes the bytes.
//
// The encoding is exact for pictures of at most 256 colours per frame: every frame gets a
// palette of exactly its colours (the first frame's serves as the global one, and a later
// frame that has a colour outside it carries its own), so no colour is approximated or
// dithered. A frame with more colours is refused. Pixels are taken as opaque colours: an alpha
// channel is not kept.
//
// After the first frame only the smallest rectangle that holds every pixel changed since the
// previous frame is stored, drawn over the previous picture (disposal "do not dispose"); a frame
// equal to the previous one stores its top-left pixel. Decoded as GIF prescribes, each frame is
// the picture it was given.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/graphics/Bitmapa.h"

struct GifFileType;

namespace platform {

// The delay of a frame of DelayMs milliseconds in GIF's hundredths of a second: rounded to
// the nearest one, halves up (0 to 4 ms give 0, 5 to 14 ms give 1, 15 ms gives 2), a negative
// time counts as 0 and a time over 655 350 ms is capped at GIF's largest delay, 65 535.
int GifDelay(int DelayMs);

// A rectangle of a frame: X <= x < X + Sirka, Y <= y < Y + Vyska.
struct TZmenenaOblast {
  int X = 0;
  int Y = 0;
  int Sirka = 0;
  int Vyska = 0;
};

// One animation built frame by frame, so that a long one never holds all its frames at once.
class TGifAnimace {
 public:
  // Each frame shows for GifDelay(DelayMs) hundredths of a second.
  explicit TGifAnimace(int DelayMs);
  ~TGifAnimace();
  TGifAnimace(const TGifAnimace&) = delete;
  TGifAnimace& operator=(const TGifAnimace&) = delete;

  // Adds Snimek as the next frame. The first frame sets the animation's size. Refused (false,
  // with Chyba() telling why, and the animation left as it was) when the frame is empty, of
  // another size than the first, or has more than 256 colours, and after Finish() or a failure
  // of giflib (after which every call fails).
  bool AddSnimek(const TBitmapa& Snimek);
  // The same, keeping Snimek's pixels as the previous frame without copying them.
  bool AddSnimek(TBitmapa&& Snimek);
  // The same for a frame whose pixels outside Zmeny are the previous frame's (for the first
  // frame Zmeny does not count): the change is looked for, and the previous frame updated,
  // inside it only. The bytes are those AddSnimek(Snimek) gives.
  bool AddSnimek(const TBitmapa& Snimek, const TZmenenaOblast& Zmeny);
  // Ends the animation and gives its bytes; empty, with Chyba() telling why, when it has no
  // frame or giflib failed. Later calls give nothing.
  std::string Finish();

  int Snimku() const { return Snimku_; }               // frames added
  const std::string& Chyba() const { return Chyba_; }  // the last refusal or failure

 private:
  struct TPaleta {
    std::vector<TPixel> Barvy;  // in the order first met
    std::unordered_map<TPixel, unsigned char> Indexy;
  };

  bool Fail(const std::string& Popis);
  bool Open(const TPaleta& Globalni, int Width, int Height);
  // Encodes Snimek; Prevzaty, when not null, is Snimek's own buffer that becomes the previous
  // frame without a copy; Zmeny, when not null, the area outside which Snimek is the previous
  // frame.
  bool Add(const TBitmapa& Snimek, TBitmapa* Prevzaty, const TZmenenaOblast* Zmeny);

  int Delay_;
  GifFileType* Gif_ = nullptr;
  bool Closed_ = false;
  bool Failed_ = false;
  int Snimku_ = 0;
  TBitmapa Predchozi_;  // the previous frame
  TPaleta Globalni_;
  std::string Data_;
  std::string Chyba_;
};

// The outcome of EncodeGif: the GIF's bytes, or why there are none.
struct TGifVysledek {
  std::string Data;
  std::string Chyba;
  bool Ok() const { return Chyba.empty(); }
};

// All of Snimky as one animation (see TGifAnimace); fails at the first refused frame.
TGifVysledek EncodeGif(const std::vector<TBitmapa>& Snimky, int DelayMs);

}  // namespace platform
