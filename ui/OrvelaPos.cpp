#include "ui/OrvelaPos.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <string_view>

#include "maze/Cisla.h"
#include "maze/Kontrola.h"
#include "platform/widgets/CommandGuard.h"
#include "platform/widgets/Dialogs.h"

namespace orvela {

namespace {

// The edit's whole text as a number; Default when the text is no 32-bit whole number.
std::int32_t ReadNumber(const QLineEdit& Edit, std::int32_t Default) {
  const QString Text = Edit.text();
  const std::u16string_view View(reinterpret_cast<const char16_t*>(Text.utf16()),
                                 static_cast<std::size_t>(Text.size()));
  return ParseInt32(View, Default);
}

// True when the press would type its text into an edit: printable characters, and the
// control characters a typed key produces (backspace, tab, Enter, Esc). Ctrl shortcuts and
// Delete carry control codes in their text too, but they edit rather than type. Ctrl with Alt
// is AltGr on some systems, and the edit types its text.
bool TypesCharacters(const QKeyEvent& Key) {
  const QString Text = Key.text();
  if (Text.isEmpty()) {
    return false;
  }
  switch (Key.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      return true;
    default:
      break;
  }
  const Qt::KeyboardModifiers Modifiers = Key.modifiers();
  const bool AltGr = (Modifiers & Qt::ControlModifier) && (Modifiers & Qt::AltModifier);
  if ((Modifiers & Qt::MetaModifier) || ((Modifiers & Qt::ControlModifier) && !AltGr)) {
    return false;
  }
  for (const QChar Ch : Text) {
    if (!Ch.isPrint()) {
      return false;
    }
  }
  return true;
}

QLabel* MakeLabel(QWidget* Parent, const char* Name, const QString& Text, QRect Geometry) {
  auto* Label = new QLabel(Text, Parent);
  Label->setObjectName(QString::fromLatin1(Name));
  Label->setGeometry(Geometry);
  return Label;
}

QLineEdit* MakeEdit(QWidget* Parent, const char* Name, QRect Geometry) {
  auto* Edit = new QLineEdit(Parent);
  Edit->setObjectName(QString::fromLatin1(Name));
  Edit->setGeometry(Geometry);
  return Edit;
}

QPushButton* MakeButton(QWidget* Parent, const char* Name, const QString& Text, QRect Geometry) {
  auto* Button = new QPushButton(Text, Parent);
  Button->setObjectName(QString::fromLatin1(Name));
  Button->setGeometry(Geometry);
  Button->setAutoDefault(false);
  Button->setDefault(false);
  return Button;
}

}  // namespace

TF_OrvelaPos::TF_OrvelaPos(TDokument& Dokument, const TBludisteData& Snimek, QWidget* Parent)
    : QDialog(Parent), Dokument_(Dokument), Snimek_(Snimek) {
  setObjectName(QStringLiteral("F_OrvelaPos"));
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(246, 97);
  QPalette Colours = palette();
  Colours.setColor(QPalette::Window, Colours.color(QPalette::Button));
  setPalette(Colours);
  setAutoFillBackground(true);
  setFont(QFont(QStringLiteral("Tahoma"), 8));

  Label1 = MakeLabel(this, "Label1", QStringLiteral("X:"), QRect(8, 8, 10, 13));
  Label2 = MakeLabel(this, "Label2", QStringLiteral("Y:"), QRect(8, 40, 10, 13));
  E_X = MakeEdit(this, "E_X", QRect(120, 8, 121, 21));
  E_Y = MakeEdit(this, "E_Y", QRect(120, 40, 121, 21));
  B_Save = MakeButton(this, "B_Save", QString(), QRect(166, 67, 75, 25));
  B_Storno = MakeButton(this, "B_Storno", QString(), QRect(85, 67, 75, 25));
  RetranslateUi();
  setTabOrder(E_X, E_Y);
  setTabOrder(E_Y, B_Save);
  setTabOrder(B_Save, B_Storno);

  E_X->installEventFilter(this);
  E_Y->installEventFilter(this);
  connect(B_Save, &QPushButton::clicked, this,
          [this] { platform::RunCommand([this] { B_SaveClick(); }); });
  connect(B_Storno, &QPushButton::clicked, this,
          [this] { platform::RunCommand([this] { B_StornoClick(); }); });
}

void TF_OrvelaPos::RetranslateUi() {
  setWindowTitle(tr("Zmenit pozici"));
  B_Save->setText(tr("Pouzit"));
  B_Storno->setText(tr("Storno"));
}

void TF_OrvelaPos::changeEvent(QEvent* Event) {
  QDialog::changeEvent(Event);
  if (Event->type() == QEvent::LanguageChange) {
    RetranslateUi();
  }
}

void TF_OrvelaPos::ShowPozice(std::uint8_t NewRezim) {
  Rezim = NewRezim;
  switch (Rezim) {
    case 0:
      E_X->setText(QString::number(Snimek_.OrvelaX));
      E_Y->setText(QString::number(Snimek_.OrvelaY));
      break;
    case 1:
      E_X->setText(QString::number(Snimek_.TelevizorX));
      E_Y->setText(QString::number(Snimek_.TelevizorY));
      break;
    default:
      E_X->setText(QStringLiteral("20"));
      E_Y->setText(QStringLiteral("20"));
      break;
  }
  E_X->setFocus();
  CenterOnScreen();
  exec();
}

char16_t TF_OrvelaPos::E_XKeyPress(char16_t Key) {
  if (Key == 8 || Key == 9 || (Key >= u'0' && Key <= u'9')) {
    return Key;
  }
  return 0;
}

namespace {

// Whether the figure may stand on P as far as the scouts go: a scout's start cannot hold a figure
// in the file. The maze's own rule (inside, on a free cell, whatever the other figure) stays
// SetOrvela's and SetTelevizor's, as the dialog has always applied it.
bool PolohaFigury(const TBludisteData& B, TPoint P, TFigura Figura) {
  return MuzeFiguraStat(B, P, Figura) != TVadaObsahu::ZvedNaBunce;
}

}  // namespace

void TF_OrvelaPos::B_SaveClick() {
  const auto Warn = [](const QString& Text) {
    platform::ApplicationMessageBox(Text, tr("Varovani"), platform::MB_ICONWARNING);
  };
  const TBludisteData& Data = Snimek_;
  switch (Rezim) {
    case 0:
      if (const TPoint P{ReadNumber(*E_X, Data.OrvelaX), ReadNumber(*E_Y, Data.OrvelaY)};
          Dokument_.Proved(tr("Zmenit pozici Orvela"), [P](TBludiste& B) {
            return PolohaFigury(B, P, TFigura::Orvela) ? B.SetOrvela(P) : std::uint8_t{2};
          }) != 0) {
        Warn(tr("Sem nelze objekt umistit!"));
        return;
      }
      break;
    case 1:
      if (const TPoint P{ReadNumber(*E_X, Data.TelevizorX), ReadNumber(*E_Y, Data.TelevizorY)};
          Dokument_.Proved(tr("Zmenit pozici televizoru"), [P](TBludiste& B) {
            return PolohaFigury(B, P, TFigura::Televizor) ? B.SetTelevizor(P) : std::uint8_t{2};
          }) != 0) {
        Warn(tr("Sem nelze objekt umistit!"));
        return;
      }
      break;
    case 2:
      if (Dokument_.Novy({ReadNumber(*E_X, Data.TelevizorX), ReadNumber(*E_Y, Data.TelevizorY)}) !=
          0) {
        Warn(tr("Neplatne rozmery!"));
        return;
      }
      break;
    default:
      break;
  }
  accept();
}

void TF_OrvelaPos::B_StornoClick() {
  reject();
}

bool TF_OrvelaPos::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched != E_X && Watched != E_Y) {
    return QDialog::eventFilter(Watched, Event);
  }
  const auto Refused = [](const QString& Text) {
    return std::any_of(Text.begin(), Text.end(),
                       [](QChar Ch) { return E_XKeyPress(Ch.unicode()) == 0; });
  };
  if (Event->type() == QEvent::KeyPress) {
    const auto& Key = static_cast<const QKeyEvent&>(*Event);
    if (TypesCharacters(Key) && Refused(Key.text())) {
      return true;
    }
  } else if (Event->type() == QEvent::InputMethod) {
    // Text composed from dead keys or by an input method arrives here, not as a key press.
    auto& Composed = static_cast<QInputMethodEvent&>(*Event);
    if (Refused(Composed.commitString())) {
      // The composition ends and nothing of it is typed.
      QInputMethodEvent Nothing;
      QCoreApplication::sendEvent(Watched, &Nothing);
      return true;
    }
  }
  return QDialog::eventFilter(Watched, Event);
}

void TF_OrvelaPos::keyPressEvent(QKeyEvent* Event) {
  switch (Event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      Event->accept();
      return;
    default:
      QDialog::keyPressEvent(Event);
  }
}

void TF_OrvelaPos::CenterOnScreen() {
  const QScreen* Target = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
  if (Target == nullptr) {
    return;
  }
  // The frame is known once the window exists; until then the frame is the client area.
  create();
  QRect Frame = frameGeometry();
  Frame.moveCenter(Target->geometry().center());
  move(Frame.topLeft());
}

}  // namespace orvela
