/*
 * Decodes GIF bytes through giflib reading from memory, then composes each saved image onto one
 * running picture and keeps a copy of it after every image. ReadBytes feeds giflib from a TReader
 * holding the string and a position. Decode loads the whole file, checks that the first image
 * covers the screen, looks for a looping extension on it, and rejects any image not drawn plainly
 * over the last. Each failure returns at once with Error set, keeping whatever was filled in
 * before.
 */
#include "tests/support/GifDecode.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace testing_support {

namespace {

struct TReader {
  const std::string& Data;
  std::size_t Pos = 0;
};

// giflib's read callback copies at most the bytes left after Pos, so a read at the end of the
// string is short (0 at the very end) and never goes past it.
int ReadBytes(GifFileType* Gif, GifByteType* Bytes, int Count) {
  TReader& Reader = *static_cast<TReader*>(Gif->UserData);
  const std::size_t N = std::min(static_cast<std::size_t>(Count), Reader.Data.size() - Reader.Pos);
  std::memcpy(Bytes, Reader.Data.data() + Reader.Pos, N);
  Reader.Pos += N;
  return static_cast<int>(N);
}

}  // namespace

TDecoded Decode(const std::string& Data) {
  TDecoded Out;
  // Only the six-byte GIF89a signature is accepted; anything else is refused before giflib sees
  // the data.
  if (Data.compare(0, 6, "GIF89a") != 0) {
    Out.Error = "no GIF89a header";
    return Out;
  }
  TReader Reader{Data};
  int Error = 0;
  GifFileType* Gif = DGifOpen(&Reader, ReadBytes, &Error);
  if (Gif == nullptr) {
    Out.Error = GifErrorString(Error);
    return Out;
  }
  // Closes giflib's file on every return after a successful open, the error returns below
  // included.
  const std::unique_ptr<GifFileType, void (*)(GifFileType*)> Closer(Gif, [](GifFileType* G) {
    int Ignored = 0;
    DGifCloseFile(G, &Ignored);
  });
  if (DGifSlurp(Gif) != GIF_OK) {
    Out.Error = GifErrorString(Gif->Error);
    return Out;
  }
  Out.Width = Gif->SWidth;
  Out.Height = Gif->SHeight;
  // The canvas lives across all images, so each frame is the previous picture with one more
  // rectangle drawn over it.
  platform::TBitmapa Picture(Out.Width, Out.Height, 0xFF000000u);
  for (int I = 0; I < Gif->ImageCount; ++I) {
    const SavedImage& Image = Gif->SavedImages[I];
    const GifImageDesc& Desc = Image.ImageDesc;
    if (I == 0) {
      if (Desc.Left != 0 || Desc.Top != 0 || Desc.Width != Out.Width || Desc.Height != Out.Height) {
        Out.Error = "the first image does not cover the screen";
        return Out;
      }
      // Scans neighbouring pairs of the first image's extension blocks for the NETSCAPE2.0
      // application block followed by the sub-block 1, 0, 0, a loop count of 0; with fewer than
      // two blocks the loop never runs.
      for (int E = 0; E + 1 < Image.ExtensionBlockCount; ++E) {
        const ExtensionBlock& App = Image.ExtensionBlocks[E];
        const ExtensionBlock& Sub = Image.ExtensionBlocks[E + 1];
        Out.LoopsForever =
            Out.LoopsForever || (App.Function == APPLICATION_EXT_FUNC_CODE && App.ByteCount == 11 &&
                                 std::memcmp(App.Bytes, "NETSCAPE2.0", 11) == 0 &&
                                 Sub.Function == CONTINUE_EXT_FUNC_CODE && Sub.ByteCount == 3 &&
                                 Sub.Bytes[0] == 1 && Sub.Bytes[1] == 0 && Sub.Bytes[2] == 0);
      }
    }
    GraphicsControlBlock Gcb;
    if (DGifSavedExtensionToGCB(Gif, I, &Gcb) != GIF_OK) {
      Out.Error = "image " + std::to_string(I) + " has no graphics control";
      return Out;
    }
    // The composing below only overwrites pixels, so another disposal, a transparent index or
    // interlacing is refused.
    if (Gcb.DisposalMode != DISPOSE_DO_NOT || Gcb.TransparentColor != NO_TRANSPARENT_COLOR ||
        Desc.Interlace) {
      Out.Error = "image " + std::to_string(I) + " is not drawn plainly over the previous one";
      return Out;
    }
    Out.Delays.push_back(Gcb.DelayTime);
    Out.Areas.push_back(platform::TObdelnik{Desc.Left, Desc.Top, Desc.Width, Desc.Height});
    // A local colour map wins over the global one.
    const ColorMapObject* Map = Desc.ColorMap != nullptr ? Desc.ColorMap : Gif->SColorMap;
    // Bounds are checked before drawing: a 10-wide image at Left 95 on a 100-wide screen fails
    // here.
    if (Map == nullptr || Desc.Left < 0 || Desc.Top < 0 || Desc.Left + Desc.Width > Out.Width ||
        Desc.Top + Desc.Height > Out.Height) {
      Out.Error = "image " + std::to_string(I) + " has no colours or lies off the screen";
      return Out;
    }
    for (int Y = 0; Y < Desc.Height; ++Y) {
      for (int X = 0; X < Desc.Width; ++X) {
        // RasterBits is row-major over the image's own rectangle, Desc.Width indices a row.
        const int Index = Image.RasterBits[Y * Desc.Width + X];
        if (Index >= Map->ColorCount) {
          Out.Error = "image " + std::to_string(I) + " uses a colour past its map";
          return Out;
        }
        const GifColorType& C = Map->Colors[Index];
        Picture.SetPixel(Desc.Left + X, Desc.Top + Y, platform::PixelRgb(C.Red, C.Green, C.Blue));
      }
    }
    Out.Frames.push_back(Picture);
  }
  return Out;
}

}  // namespace testing_support
