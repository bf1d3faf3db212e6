// The editing tools of "Editace": each tool a class behind one small interface, and the owner
// that holds them with their exclusive action group and hands them the view's mouse and keys.
//
// A tool works on the document's maze through the operations of maze/Upravy.h, which record
// what changed (maze/Zmena.h); each action of a tool becomes one undo step named after it. While
// a button is held a tool may show a preview over the view; the maze changes only when the tool
// says so (the painting tools as the pointer moves, the others at the release).
#pragma once

#include <QIcon>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "maze/Blud.h"
#include "maze/Upravy.h"
#include "maze/Zmena.h"
#include "render/Renderer.h"

class QAction;
class QActionGroup;
class QImage;
class QKeyEvent;
class QMenu;

namespace orvela {

class TDokument;

// What a tool is given for one event: the cell (also outside the maze), the button (NoButton for
// a move) and the modifier keys held.
struct TUdalost {
  TPoint Bunka;
  Qt::MouseButton Tlacitko = Qt::LeftButton;
  Qt::KeyboardModifiers Modifikatory;
};

// What the tools may use of the window.
struct TKontextNastroju {
  TDokument* Dokument = nullptr;
  // The preview changed: the window redraws the view with the preview over it.
  std::function<void()> Nahled;
  // A warning box under "Varovani".
  std::function<void(const QString&)> Varuj;
  // The new scout's dialog: true with the moves typed when confirmed.
  std::function<bool(QString&)> ZeptejTrasu;
  // The scout's dialog over the moves in Trasa: true with the moves as confirmed.
  std::function<bool(QString&)> UpravTrasu;
};

// A tool's name from its Czech source in the language of the moment, without the accelerator
// its menu item has.
QString NazevNastroje(const char* Zdroj);

class TNastroj {
 public:
  explicit TNastroj(TKontextNastroju& Kontext) : Kontext(Kontext) {}
  virtual ~TNastroj() = default;
  TNastroj(const TNastroj&) = delete;
  TNastroj& operator=(const TNastroj&) = delete;

  // What the tool declares of itself, from which the owner makes its action: the object name,
  // the name (the caption of its menu item and of its undo steps), the 16 x 16 icon of the menu
  // and the toolbar, and the single key that chooses it (0 for none).
  virtual const char* Jmeno() const = 0;
  // The tool's name in Czech, the source of its translations (marked for the translation in the
  // context "orvela::TSpravceNastroju"); the name as its undo steps and the cell label show it,
  // and as its menu item shows it (with the accelerator of the translation), in the language of
  // the moment.
  virtual const char* Zdroj() const = 0;
  QString Nazev() const { return NazevNastroje(Zdroj()); }
  QString NazevVNabidce() const;
  virtual QIcon Ikona() const = 0;
  virtual int Klavesa() const { return 0; }
  // The cell label's text with the pointer over Bunka: the name and the cell.
  virtual QString Stav(TPoint Bunka) const;
  // The keyboard's cursor in the view: true when Shift and an arrow press at the cell the cursor
  // leaves and drag to the next (the two-point tools, the selection); Escape with no press held
  // drops what the tool keeps (the selection, a block to paste).
  virtual bool TahneKurzorem() const { return false; }
  virtual void Escape() {}
  // True for the tool that paints free cells with the right button when the current tool does
  // not take that button.
  virtual bool KresliPravym() const { return false; }
  // A button pressed on a cell; moves with the button held; the button released. The window
  // sends a release only for the button pressed.
  virtual void Press(const TUdalost& U) = 0;
  virtual void Move(const TUdalost&) {}
  virtual void Release(const TUdalost&) {}
  // A double click of the left button, after the press and release of its first click.
  virtual void DoubleClick(const TUdalost&) {}
  // Escape, another tool chosen, or undo while a button is held: what the tool holds ends.
  // The painting tools keep what is painted as one step; the others drop their preview.
  virtual void Cancel() {}
  // True while a press has not been released.
  virtual bool Drzi() const { return false; }
  // True when the right button is the tool's own (it frees with it); otherwise the owner
  // paints free cells with the right button.
  virtual bool BerePrave() const { return false; }
  // True when the maze holds a change of the tool not yet recorded as a step.
  virtual bool Rozpracovano() const { return false; }
  // The pointer over the view without a button held.
  virtual void Hover(TPoint) {}
  // The preview over the view, its cells where Mrizka puts them; true when it drew anything.
  // Nothing by default.
  virtual bool DrawNahled(QImage&, const TMrizka&) const { return false; }

 protected:
  TKontextNastroju& Kontext;
  TBludiste& Maze() const;
  // Records Zmena as one step named after the tool (the document announces it); false when
  // empty.
  bool Zaznamenej(TZmenaObsahu Zmena);
};

// "Kreslit zed" / "Kreslit volno": every cell the pointer crosses while the button is held gets
// the tool's value (the right button: '.'), painted as the pointer moves, one step a stroke. With
// Shift, a press draws the line from the last painted cell first. A figure's or a scout's cell
// stays free.
class TNastrojMalovani final : public TNastroj {
 public:
  // Hodnota u'X' is "Kreslit zed", u'.' is "Kreslit volno".
  TNastrojMalovani(TKontextNastroju& Kontext, char16_t Hodnota)
      : TNastroj(Kontext), Hodnota_(Hodnota) {}
  const char* Jmeno() const override;
  const char* Zdroj() const override;
  QIcon Ikona() const override;
  int Klavesa() const override;
  bool KresliPravym() const override { return Hodnota_ == u'.'; }
  void Press(const TUdalost& U) override;
  void Move(const TUdalost& U) override;
  void Release(const TUdalost& U) override;
  void Cancel() override;
  bool Drzi() const override { return Drzi_; }
  bool BerePrave() const override { return true; }
  bool Rozpracovano() const override { return Drzi_ && !Zmena_.Prazdna(); }
  // The last cell a stroke of this tool painted to, for Shift.
  std::optional<TPoint> Posledni;

 private:
  void PaintTo(TPoint Bunka);
  char16_t Hodnota_;
  bool Drzi_ = false;
  char16_t Aktualni_ = u'.';
  TPoint Od_;
  TZmenaObsahu Zmena_;
};

// "Umistit Orvelu" / "Umistit televizor": a click moves the figure to a free cell where no scout
// starts and the other figure does not stand.
class TNastrojFigury final : public TNastroj {
 public:
  TNastrojFigury(TKontextNastroju& Kontext, TFigura Figura) : TNastroj(Kontext), Figura_(Figura) {}
  const char* Jmeno() const override;
  const char* Zdroj() const override;
  QIcon Ikona() const override;
  int Klavesa() const override;
  void Press(const TUdalost& U) override;

 private:
  TFigura Figura_;
};

// "Pridat zveda": a click on a cell where a scout can start asks for its moves and adds it.
class TNastrojPridatZveda final : public TNastroj {
 public:
  using TNastroj::TNastroj;
  const char* Jmeno() const override { return "PM_AddZved"; }
  const char* Zdroj() const override {
    return QT_TRANSLATE_NOOP("orvela::TSpravceNastroju", "Pridat zveda");
  }
  QIcon Ikona() const override;
  int Klavesa() const override { return Qt::Key_P; }
  void Press(const TUdalost& U) override;
};

// "Odebrat zveda": a click removes the last scout that starts on the cell.
class TNastrojOdebratZveda final : public TNastroj {
 public:
  using TNastroj::TNastroj;
  const char* Jmeno() const override { return "PM_RemoveZved"; }
  const char* Zdroj() const override {
    return QT_TRANSLATE_NOOP("orvela::TSpravceNastroju", "Odebrat zveda");
  }
  QIcon Ikona() const override;
  int Klavesa() const override { return Qt::Key_D; }
  void Press(const TUdalost& U) override;
};

// What "Cara" and "Obdelnik" share: press, drag and release span two cells; while dragging, the
// cells to change are previewed and nothing changes; the release changes them as one step. The
// left button walls, the right one frees.
class TNastrojDvouBodu : public TNastroj {
 public:
  using TNastroj::TNastroj;
  void Press(const TUdalost& U) override;
  void Move(const TUdalost& U) override;
  void Release(const TUdalost& U) override;
  void Cancel() override;
  bool Drzi() const override { return Drzi_; }
  bool BerePrave() const override { return true; }
  bool TahneKurzorem() const override { return true; }
  bool DrawNahled(QImage& Obraz, const TMrizka& Mrizka) const override;
  // The cells the tool would change from A to B, with the modifiers held.
  virtual std::vector<TPoint> Bunky(TPoint A, TPoint B, Qt::KeyboardModifiers M) const = 0;
  // Changes the cells from A to B to Hodnota, recording into Zmena.
  virtual void Paint(TBludisteData& Obsah, TPoint A, TPoint B, char16_t Hodnota,
                     Qt::KeyboardModifiers M, TZmenaObsahu& Zmena) const = 0;

 private:
  bool Drzi_ = false;
  Qt::MouseButton Tlacitko_ = Qt::NoButton;
  TPoint Od_;
  TPoint Do_;
  Qt::KeyboardModifiers Modifikatory_;
};

// "Cara": a line of side-neighbour cells from the press to the release cell.
class TNastrojCara final : public TNastrojDvouBodu {
 public:
  using TNastrojDvouBodu::TNastrojDvouBodu;
  const char* Jmeno() const override { return "PM_DrawCara"; }
  const char* Zdroj() const override {
    return QT_TRANSLATE_NOOP("orvela::TSpravceNastroju", "Cara");
  }
  QIcon Ikona() const override;
  int Klavesa() const override { return Qt::Key_L; }
  std::vector<TPoint> Bunky(TPoint A, TPoint B, Qt::KeyboardModifiers M) const override;
  void Paint(TBludisteData& Obsah, TPoint A, TPoint B, char16_t Hodnota, Qt::KeyboardModifiers M,
             TZmenaObsahu& Zmena) const override;
};

// "Obdelnik": the outline of the rectangle spanned by press and release cells; filled with Ctrl.
class TNastrojObdelnik final : public TNastrojDvouBodu {
 public:
  using TNastrojDvouBodu::TNastrojDvouBodu;
  const char* Jmeno() const override { return "PM_DrawObdelnik"; }
  const char* Zdroj() const override {
    return QT_TRANSLATE_NOOP("orvela::TSpravceNastroju", "Obdelnik");
  }
  QIcon Ikona() const override;
  int Klavesa() const override { return Qt::Key_R; }
  std::vector<TPoint> Bunky(TPoint A, TPoint B, Qt::KeyboardModifiers M) const override;
  void Paint(TBludisteData& Obsah, TPoint A, TPoint B, char16_t Hodnota, Qt::KeyboardModifiers M,
             TZmenaObsahu& Zmena) const override;
};

// "Vyplnit": a click fills the 4-connected region of the clicked cell's character with walls
// (left) or free cells (right); the figures' cells never become walls.
class TNastrojVyplnit final : public TNastroj {
 public:
  using TNastroj::TNastroj;
  const char* Jmeno() const override { return "PM_Vyplnit"; }
  const char* Zdroj() const override {
    return QT_TRANSLATE_NOOP("orvela::TSpravceNastroju", "Vyplnit");
  }
  QIcon Ikona() const override;
  int Klavesa() const override { return Qt::Key_F; }
  void Press(const TUdalost& U) override;
  bool BerePrave() const override { return true; }
};

// "Vybrat": a drag spans a rectangle of cells, the selection, shown as a dashed outline; a drag
// that starts inside the selection moves its cells (one step at the release). The selection's
// commands work on it; a block to paste follows the pointer until a click places it.
class TNastrojVybrat final : public TNastroj {
 public:
  using TNastroj::TNastroj;
  const char* Jmeno() const override { return "PM_Vybrat"; }
  const char* Zdroj() const override {
    return QT_TRANSLATE_NOOP("orvela::TSpravceNastroju", "Vybrat");
  }
  QIcon Ikona() const override;
  int Klavesa() const override { return Qt::Key_S; }
  bool TahneKurzorem() const override { return true; }
  void Escape() override { Cancel(); }
  void Press(const TUdalost& U) override;
  void Move(const TUdalost& U) override;
  void Release(const TUdalost& U) override;
  void Cancel() override;
  void Hover(TPoint Bunka) override;
  bool Drzi() const override { return Rezim_ == TRezim::Vybira || Rezim_ == TRezim::Presouva; }
  bool DrawNahled(QImage& Obraz, const TMrizka& Mrizka) const override;

  // The selection inside the maze, if any.
  const std::optional<TObdelnik>& Vyber() const { return Vyber_; }
  void SetVyber(std::optional<TObdelnik> Vyber);
  // The selected block, as copied; false without a selection.
  bool Copy(TBlok& Blok) const;
  // "Vyjmout", "Smazat", "Prevratit vodorovne", "Prevratit svisle", "Otocit doprava": each one
  // step named Popis; the status of the operation (Hotovo also without a selection, doing
  // nothing). A rotation turns the selection with the block.
  TStavUpravy Cut(TBlok& Blok);
  TStavUpravy Clear();
  TStavUpravy Flip(bool Vodorovne);
  TStavUpravy Rotate();
  // "Vlozit": Blok follows the pointer from Bunka until a click places its top left cell there
  // (one step "Vlozit"); Escape stops it.
  void StartVkladani(TBlok Blok, TPoint Bunka);
  bool Vklada() const { return Rezim_ == TRezim::Vklada; }
  // Scouts of the latest paste that could not be added.
  int Odmitnuto = 0;

 private:
  enum class TRezim : std::uint8_t { Klid, Vybira, Presouva, Vklada };
  TStavUpravy Record(const QString& Popis, TStavUpravy Stav, TZmenaObsahu Zmena);
  TRezim Rezim_ = TRezim::Klid;
  std::optional<TObdelnik> Vyber_;
  TPoint Od_;
  TPoint Do_;
  TBlok Blok_;  // the block being pasted
};

// The owner of the tools: it makes each tool's action from what the tool declares (its object
// name, name, icon and key), in one exclusive group in the order added, the checked one current;
// the view's mouse goes to the current tool, and the right button to the tool that paints free
// cells when the current tool does not take it. It keeps the keyboard's cell cursor.
class TSpravceNastroju final : public QObject {
  Q_OBJECT
 public:
  TSpravceNastroju(TKontextNastroju Kontext, QObject* Parent);
  ~TSpravceNastroju() override;

  TKontextNastroju& Kontext() { return Kontext_; }
  QActionGroup* Skupina() const { return Skupina_; }
  // Adds Nastroj with its checkable action at the end of Menu: the tool's object name, name,
  // icon, and its key as the shortcut when not 0; the first one added is checked.
  QAction* Add(std::unique_ptr<TNastroj> Nastroj, QMenu* Menu);
  // The checked tool; the tool of Action.
  TNastroj* Aktualni() const;
  TNastroj* Nastroj(const QAction* Action) const;
  // The first tool of the class T among those added; null when none is.
  template <class T>
  T* Najdi() const {
    for (const auto& Par : Nastroje_) {
      if (auto* N = dynamic_cast<T*>(Par.second.get())) {
        return N;
      }
    }
    return nullptr;
  }
  // The selection tool, whose selection the selection's commands work on; null when none is.
  TNastrojVybrat* Vybrat() const { return Najdi<TNastrojVybrat>(); }

  void MouseDown(const TUdalost& U);
  void MouseMove(const TUdalost& U);
  void MouseUp(const TUdalost& U);
  // A double click goes to the current tool while no button is held.
  void MouseDoubleClick(const TUdalost& U);
  // Ends what the tool holding the mouse holds.
  void Cancel();
  // True while a button is held on the view.
  bool Drzi() const { return Drzici_ != nullptr; }
  // True when the maze holds a change not yet recorded as a step.
  bool Rozpracovano() const;
  // The pointer over the view without a button held, for the current tool.
  void Hover(TPoint Bunka);
  // The previews of the current tool and of the tool holding the mouse, drawn over Obraz in
  // surface pixels, or at the pitch and origin of Mrizka; true when one drew anything.
  bool DrawNahled(QImage& Obraz) const;
  bool DrawNahled(QImage& Obraz, const TMrizka& Mrizka) const;
  // The keyboard's cell cursor, shown (and used by Space and Return) once a key has moved or
  // used it.
  TPoint Kurzor;
  bool KurzorAktivni = false;
  // What a key in the view did: nothing (not the cursor's), the cursor's cell used as a click
  // (Space, Return) or what a tool holds ended (Escape), or the cursor moved (an arrow).
  enum class TKlavesa { Nic, Pouzita, Posun };
  // A key with the modifiers Mod in the view over the maze B: the arrows move the cursor within
  // the maze (the first one shows it where it is), with Shift the two-point tools and the
  // selection drag from the cell the cursor leaves; Space and Return click at the cursor (the
  // second corner of a drag releases); Escape ends what a tool holds, or the selection. Arrows
  // with Ctrl or Alt are the window's own.
  TKlavesa KlavesaKurzoru(int Key, Qt::KeyboardModifiers Mod, const TBludiste& B);
  // The cell label's text for Cell: the current tool's (TNastroj::Stav), the cell alone with
  // none.
  QString PopisBunky(TPoint Cell) const;
  // The tools' menu items again, in the language of the moment.
  void RetranslateUi();

 private:
  TKontextNastroju Kontext_;
  QActionGroup* Skupina_ = nullptr;
  std::vector<std::pair<QAction*, std::unique_ptr<TNastroj>>> Nastroje_;
  // The tool that paints free cells for the right button (TNastroj::KresliPravym).
  TNastroj* Volno() const;
  TNastroj* Drzici_ = nullptr;  // the tool that took the press, until the release
  Qt::MouseButton Tlacitko_ = Qt::NoButton;
};

}  // namespace orvela
