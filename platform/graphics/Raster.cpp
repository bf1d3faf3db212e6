#include "platform/graphics/Raster.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace platform::raster {

namespace {

using std::int64_t;
using std::uint64_t;

int64_t Sign(int64_t V) {
  return V > 0 ? 1 : (V < 0 ? -1 : 0);
}

// Count >= 0 pixels from First on. Whole blocks of eight pixels first, then the rest: a loop of
// a fixed length is one that optimising compilers write with wide stores even where they do
// not vectorise loops of unknown length, and a run of a wall row is hundreds of pixels long.
void FillPixels(TPixel* First, int64_t Count, TPixel Value) {
  constexpr int64_t Block = 8;
  for (; Count >= Block; Count -= Block, First += Block) {
    std::fill_n(First, Block, Value);
  }
  std::fill_n(First, Count, Value);
}

// Pixels XBegin <= x < XEnd of row Y, clipped.
void Span(const TPixelView& View, int64_t Y, int64_t XBegin, int64_t XEnd, TPixel Value) {
  if (Y < 0 || Y >= View.Height) {
    return;
  }
  const int64_t From = std::max<int64_t>(XBegin, 0);
  const int64_t To = std::min<int64_t>(XEnd, View.Width);
  if (From < To) {
    FillPixels(View.Row(static_cast<int>(Y)) + From, To - From, Value);
  }
}

// Pixels YBegin <= y < YEnd of column X, clipped.
void Column(const TPixelView& View, int64_t X, int64_t YBegin, int64_t YEnd, TPixel Value) {
  if (X < 0 || X >= View.Width) {
    return;
  }
  const int64_t From = std::max<int64_t>(YBegin, 0);
  const int64_t To = std::min<int64_t>(YEnd, View.Height);
  for (int64_t Y = From; Y < To; ++Y) {
    View.Row(static_cast<int>(Y))[X] = Value;
  }
}

// round(I * M / N) with halves rounded up, for 0 <= I < N and 0 <= M <= N < 2^32: the product
// fits in 64 unsigned bits, and the remainder decides the rounding.
int64_t RoundedShare(int64_t I, int64_t M, int64_t N) {
  const uint64_t Product = static_cast<uint64_t>(I) * static_cast<uint64_t>(M);
  const uint64_t Whole = Product / static_cast<uint64_t>(N);
  const uint64_t Rest = Product % static_cast<uint64_t>(N);
  return static_cast<int64_t>(Whole + (2 * Rest >= static_cast<uint64_t>(N) ? 1 : 0));
}

// Rows [Y1, Y2) and columns [X1, X2) cut to W x H and handed to Pridej(Y1, Y2, X1, X2), when
// anything is left.
template <typename TPridej>
void Orez(int64_t X1, int64_t Y1, int64_t X2, int64_t Y2, int W, int H, TPridej& Pridej) {
  X1 = std::max<int64_t>(X1, 0);
  Y1 = std::max<int64_t>(Y1, 0);
  X2 = std::min<int64_t>(X2, W);
  Y2 = std::min<int64_t>(Y2, H);
  if (X1 < X2 && Y1 < Y2) {
    Pridej(static_cast<int>(Y1), static_cast<int>(Y2), static_cast<int>(X1), static_cast<int>(X2));
  }
}

// Each rectangle and line of Tvar cut to W x H, handed to Pridej(Y1, Y2, X1, X2).
template <typename TPridej>
void ProPasy(const TTvar& Tvar, int W, int H, TPridej&& Pridej) {
  if (Tvar.Druh == TTvar::TDruh::Plocha) {
    for (const TObdelnik& O : Tvar.Obdelniky) {
      Orez(O.X, O.Y, int64_t{O.X} + O.Sirka, int64_t{O.Y} + O.Vyska, W, H, Pridej);
    }
    return;
  }
  for (const TCara& C : Tvar.Cary) {
    if (C.Svisla) {
      Orez(C.Poloha, C.Od, int64_t{C.Poloha} + 1, C.Do, W, H, Pridej);
    } else {
      Orez(C.Od, C.Poloha, C.Do, int64_t{C.Poloha} + 1, W, H, Pridej);
    }
  }
}

// The pixels Tvar covers within W x H, at most Strop (then Strop + 1).
int64_t Pokryva(const TTvar& Tvar, int W, int H, int64_t Strop) {
  int64_t Pixelu = 0;
  ProPasy(Tvar, W, H, [&](int Y1, int Y2, int X1, int X2) {
    if (Pixelu <= Strop) {
      Pixelu += int64_t{Y2 - Y1} * (X2 - X1);
    }
  });
  return std::min(Pixelu, Strop + 1);
}

}  // namespace

TPixelView ViewOf(TBitmapa& Image) {
  TPixelView View;
  View.Bits = Image.Data();
  View.Stride = Image.Stride();
  View.Width = Image.Width();
  View.Height = Image.Height();
  return View;
}

void DrawLine(const TPixelView& View, int X0, int Y0, int X1, int Y1, TPixel Value) {
  const int64_t Dx = int64_t{X1} - X0;
  const int64_t Dy = int64_t{Y1} - Y0;
  if (Dy == 0) {
    if (Dx > 0) {
      Span(View, Y0, X0, X1, Value);
    } else {
      Span(View, Y0, int64_t{X1} + 1, int64_t{X0} + 1, Value);
    }
    return;
  }
  if (Dx == 0) {
    if (Dy > 0) {
      Column(View, X0, Y0, Y1, Value);
    } else {
      Column(View, X0, int64_t{Y1} + 1, int64_t{Y0} + 1, Value);
    }
    return;
  }

  // Step i = 0 .. N-1 moves the major coordinate by one; the minor one is
  // Minor0 + round(i * M / N), halves rounded onwards.
  const bool XMajor = std::abs(Dx) >= std::abs(Dy);
  const int64_t N = XMajor ? std::abs(Dx) : std::abs(Dy);
  const int64_t M = XMajor ? std::abs(Dy) : std::abs(Dx);
  const int64_t Major0 = XMajor ? X0 : Y0;
  const int64_t Minor0 = XMajor ? Y0 : X0;
  const int64_t MajorStep = Sign(XMajor ? Dx : Dy);
  const int64_t MinorStep = Sign(XMajor ? Dy : Dx);
  const int64_t MajorSize = XMajor ? View.Width : View.Height;
  const int64_t MinorSize = XMajor ? View.Height : View.Width;

  // Only the steps whose major coordinate lies on the image are visited.
  int64_t First = 0;
  int64_t Last = N;  // exclusive
  if (MajorStep > 0) {
    First = std::max(First, -Major0);
    Last = std::min(Last, MajorSize - Major0);
  } else {
    First = std::max(First, Major0 - MajorSize + 1);
    Last = std::min(Last, Major0 + 1);
  }
  for (int64_t I = First; I < Last; ++I) {
    const int64_t Minor = Minor0 + MinorStep * RoundedShare(I, M, N);
    if (Minor < 0 || Minor >= MinorSize) {
      continue;
    }
    const int64_t Major = Major0 + MajorStep * I;
    const int X = static_cast<int>(XMajor ? Major : Minor);
    const int Y = static_cast<int>(XMajor ? Minor : Major);
    View.Row(Y)[X] = Value;
  }
}

void DrawRectangle(const TPixelView& View, int X1, int Y1, int X2, int Y2, TPixel Pen,
                   TPixel Brush) {
  if (X2 <= X1 || Y2 <= Y1) {
    return;
  }
  const int64_t LastX = int64_t{X2} - 1;
  const int64_t LastY = int64_t{Y2} - 1;
  if (Pen == Brush) {
    // One colour: the whole area, clipped once, row by row.
    const int64_t Left = std::max<int64_t>(X1, 0);
    const int64_t Right = std::min<int64_t>(X2, View.Width);
    if (Left >= Right) {
      return;
    }
    for (int64_t Y = std::max<int64_t>(Y1, 0); Y < std::min<int64_t>(Y2, View.Height); ++Y) {
      FillPixels(View.Row(static_cast<int>(Y)) + Left, Right - Left, Pen);
    }
    return;
  }
  // The interior, then the outline over it; each part is clipped on its own.
  const int64_t Top = std::max<int64_t>(int64_t{Y1} + 1, 0);
  const int64_t Bottom = std::min<int64_t>(LastY, View.Height);  // exclusive
  for (int64_t Y = Top; Y < Bottom; ++Y) {
    Span(View, Y, int64_t{X1} + 1, LastX, Brush);
  }
  Span(View, Y1, X1, X2, Pen);
  Span(View, LastY, X1, X2, Pen);
  Column(View, X1, Y1, Y2, Pen);
  Column(View, LastX, Y1, Y2, Pen);
}

void DrawSpan(const TPixelView& View, int Y, int X1, int X2, TPixel Value) {
  Span(View, Y, X1, X2, Value);
}

void DrawBody(const TPixelView& View, int Y, int X0, int Krok, int Pocet, TPixel Value) {
  if (Y < 0 || Y >= View.Height || Pocet <= 0 || Krok < 1) {
    return;
  }
  // Only the points that fall on the row: the first at or after column 0, the last before its
  // end.
  int64_t Prvni = 0;
  if (X0 < 0) {
    Prvni = (-int64_t{X0} + Krok - 1) / Krok;
  }
  int64_t Konec = Pocet;                           // exclusive
  const int64_t Dosah = int64_t{View.Width} - X0;  // points before column Width
  Konec = std::min<int64_t>(Konec, Dosah <= 0 ? 0 : (Dosah + Krok - 1) / Krok);
  TPixel* Radek = View.Row(Y);
  for (int64_t K = Prvni; K < Konec; ++K) {
    Radek[X0 + K * Krok] = Value;
  }
}

void RepeatRadek(const TPixelView& View, int Zdroj, int Y1, int Y2) {
  const int Od = std::max(Y1, 0);
  const int Do = std::min(Y2, View.Height);
  const TPixel* Vzor = View.Row(Zdroj);
  const std::size_t Bajtu = static_cast<std::size_t>(View.Width) * sizeof(TPixel);
  for (int Y = Od; Y < Do; ++Y) {
    if (Y != Zdroj) {
      std::memcpy(View.Row(Y), Vzor, Bajtu);
    }
  }
}

void TMalirTvaru::Draw(const TPixelView& View, const TObrazTvaru& Obraz) {
  const int W = std::min(View.Width, Obraz.Sirka);
  const int H = std::min(View.Height, Obraz.Vyska);
  if (W <= 0 || H <= 0) {
    return;
  }
  // The areas at the end that cover few pixels are drawn over the bands, one by one.
  std::size_t Pasmove = Obraz.Tvary.size();
  const int64_t Strop = int64_t{W} * H / 8;
  int64_t Nahore = 0;
  while (Pasmove > 0 && Obraz.Tvary[Pasmove - 1].Druh == TTvar::TDruh::Plocha) {
    Nahore += Pokryva(Obraz.Tvary[Pasmove - 1], W, H, Strop);
    if (Nahore > Strop) {
      break;
    }
    --Pasmove;
  }

  // The bands' shapes as strips cut to the picture, each shape's ordered by their first row, and
  // the rows where a band begins.
  Vrstvy_.clear();
  Hrany_.assign(static_cast<std::size_t>(H) + 1, 0);
  Hrany_[0] = 1;
  Hrany_[static_cast<std::size_t>(H)] = 1;
  const auto PoradiRadku = [](const TPas& A, const TPas& B) { return A.Y1 < B.Y1; };
  // Room for every strip first, so that each is written where it goes.
  std::size_t Nejvic = 0;
  for (std::size_t I = 0; I < Pasmove; ++I) {
    Nejvic += Obraz.Tvary[I].Obdelniky.size() + Obraz.Tvary[I].Cary.size();
  }
  if (Pasy_.size() < Nejvic) {
    Pasy_.resize(Nejvic);
    Sloupce_.resize(Nejvic);
  }
  std::size_t Pasu = 0;
  std::size_t Sloupcu = 0;
  for (std::size_t I = 0; I < Pasmove; ++I) {
    TVrstva Vrstva;
    Vrstva.Barva = Obraz.Tvary[I].Barva.Pixel();
    Vrstva.Od = Pasu;
    Vrstva.SloupceOd = Sloupcu;
    TPas* const Pasy = Pasy_.data();
    TPas* const Sloupce = Sloupce_.data();
    // The counts in locals, so that the loops keep them in registers.
    std::size_t NovychPasu = Pasu;
    std::size_t NovychSloupcu = Sloupcu;
    int PosledniPasu = 0;  // the first rows of the last strips, while they come in order
    int PosledniSloupcu = 0;
    bool Serazene = true;
    const auto Zapis = [&](int64_t X1, int64_t Y1, int64_t X2, int64_t Y2) {
      X1 = std::max<int64_t>(X1, 0);
      Y1 = std::max<int64_t>(Y1, 0);
      X2 = std::min<int64_t>(X2, W);
      Y2 = std::min<int64_t>(Y2, H);
      if (X1 < X2 && Y1 < Y2) {
        const TPas Pas{static_cast<int>(Y1), static_cast<int>(Y2), static_cast<int>(X1),
                       static_cast<int>(X2)};
        if (X2 - X1 == 1) {
          Serazene = Serazene && Pas.Y1 >= PosledniSloupcu;
          PosledniSloupcu = Pas.Y1;
          Sloupce[NovychSloupcu++] = Pas;
        } else {
          Serazene = Serazene && Pas.Y1 >= PosledniPasu;
          PosledniPasu = Pas.Y1;
          Pasy[NovychPasu++] = Pas;
        }
      }
    };
    const TTvar& Tvar = Obraz.Tvary[I];
    if (Tvar.Druh == TTvar::TDruh::Plocha) {
      for (const TObdelnik& O : Tvar.Obdelniky) {
        Zapis(O.X, O.Y, int64_t{O.X} + O.Sirka, int64_t{O.Y} + O.Vyska);
      }
    } else {
      for (const TCara& C : Tvar.Cary) {
        if (C.Svisla) {
          Zapis(C.Poloha, C.Od, int64_t{C.Poloha} + 1, C.Do);
        } else {
          Zapis(C.Od, C.Poloha, C.Do, int64_t{C.Poloha} + 1);
        }
      }
    }
    Pasu = NovychPasu;
    Sloupcu = NovychSloupcu;
    Vrstva.Do = Pasu;
    Vrstva.SloupceDo = Sloupcu;
    unsigned char* const Hrany = Hrany_.data();
    for (std::size_t K = Vrstva.Od; K < Vrstva.Do; ++K) {
      Hrany[Pasy[K].Y1] = 1;
      Hrany[Pasy[K].Y2] = 1;
    }
    for (std::size_t K = Vrstva.SloupceOd; K < Vrstva.SloupceDo; ++K) {
      Hrany[Sloupce[K].Y1] = 1;
      Hrany[Sloupce[K].Y2] = 1;
    }
    if (!Serazene) {
      std::sort(Pasy + Vrstva.Od, Pasy + Vrstva.Do, PoradiRadku);
      std::sort(Sloupce + Vrstva.SloupceOd, Sloupce + Vrstva.SloupceDo, PoradiRadku);
    }
    if (Vrstva.Od == Vrstva.Do && Vrstva.SloupceOd == Vrstva.SloupceDo) {
      continue;
    }
    Vrstva.Zacatek = Vrstva.Dalsi = Vrstva.Od;
    Vrstva.DalsiSloupec = Vrstva.SloupceOd;
    Vrstva.Konec = Vrstva.KonecRad = H;
    Vrstvy_.push_back(Vrstva);
  }
  if (Rady_.size() < Vrstvy_.size()) {
    Rady_.resize(Vrstvy_.size());
  }
  for (std::size_t L = 0; L < Vrstvy_.size(); ++L) {
    Rady_[L].clear();
  }

  const TPixel Pozadi = Obraz.Pozadi.Pixel();
  const std::size_t Bajtu = static_cast<std::size_t>(W) * sizeof(TPixel);
  int Y = 0;
  while (Y < H) {
    const void* Hrana =
        std::memchr(&Hrany_[static_cast<std::size_t>(Y) + 1], 1, static_cast<std::size_t>(H - Y));
    const int Konec = static_cast<int>(static_cast<const unsigned char*>(Hrana) - Hrany_.data());
    TPixel* Radek = View.Row(Y);
    FillPixels(Radek, W, Pozadi);
    for (std::size_t L = 0; L < Vrstvy_.size(); ++L) {
      TVrstva& Vrstva = Vrstvy_[L];
      if (Vrstva.Konec <= Y) {
        // The strips that ended give their places to the first ones.
        int Konci = H;
        for (std::size_t K = Vrstva.Zacatek; K < Vrstva.Dalsi; ++K) {
          if (Pasy_[K].Y2 <= Y) {
            Pasy_[K] = Pasy_[Vrstva.Zacatek++];
          } else {
            Konci = std::min(Konci, Pasy_[K].Y2);
          }
        }
        Vrstva.Konec = Konci;
      }
      for (; Vrstva.Dalsi < Vrstva.Do && Pasy_[Vrstva.Dalsi].Y1 <= Y; ++Vrstva.Dalsi) {
        Vrstva.Konec = std::min(Vrstva.Konec, Pasy_[Vrstva.Dalsi].Y2);
      }
      std::vector<TRada>& Rady = Rady_[L];
      if (Vrstva.KonecRad <= Y) {
        int Konci = H;
        std::erase_if(Rady, [Y](const TRada& R) { return R.Y2 <= Y; });
        for (const TRada& R : Rady) {
          Konci = std::min(Konci, R.Y2);
        }
        Vrstva.KonecRad = Konci;
      }
      for (; Vrstva.DalsiSloupec < Vrstva.SloupceDo && Sloupce_[Vrstva.DalsiSloupec].Y1 <= Y;
           ++Vrstva.DalsiSloupec) {
        // A column continues the last row of columns when it ends with them and keeps their
        // step.
        const TPas& S = Sloupce_[Vrstva.DalsiSloupec];
        Vrstva.KonecRad = std::min(Vrstva.KonecRad, S.Y2);
        if (!Rady.empty() && Rady.back().Y2 == S.Y2) {
          TRada& R = Rady.back();
          const int Krok = S.X1 - (R.X0 + (R.Pocet - 1) * R.Krok);
          if (R.Pocet == 1 && Krok > 0) {
            R.Krok = Krok;
            R.Pocet = 2;
            continue;
          }
          if (Krok == R.Krok) {
            ++R.Pocet;
            continue;
          }
        }
        Rady.push_back(TRada{S.X1, 1, 1, S.Y2});
      }
      const TPixel Barva = Vrstva.Barva;
      for (std::size_t K = Vrstva.Zacatek; K < Vrstva.Dalsi; ++K) {
        const TPas& Pas = Pasy_[K];
        FillPixels(Radek + Pas.X1, Pas.X2 - Pas.X1, Barva);
      }
      for (const TRada& R : Rady) {
        TPixel* Bod = Radek + R.X0;
        for (int K = 0; K < R.Pocet; ++K, Bod += R.Krok) {
          *Bod = Barva;
        }
      }
    }
    for (int R = Y + 1; R < Konec; ++R) {
      std::memcpy(View.Row(R), Radek, Bajtu);
    }
    Y = Konec;
  }

  for (std::size_t I = Pasmove; I < Obraz.Tvary.size(); ++I) {
    const TPixel Barva = Obraz.Tvary[I].Barva.Pixel();
    ProPasy(Obraz.Tvary[I], W, H, [&](int Y1, int Y2, int X1, int X2) {
      for (int R = Y1; R < Y2; ++R) {
        FillPixels(View.Row(R) + X1, X2 - X1, Barva);
      }
    });
  }
}

}  // namespace platform::raster
