#include "ui/OrvelaPos.h"

#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <string_view>

#include "maze/Cisla.h"
#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"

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
// Delete carry control codes in their text too, but they edit rather than type.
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
  if (Key.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) {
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

TF_OrvelaPos::TF_OrvelaPos(const TBludisteData& Data, TBludiste& Bludiste, QWidget* Parent)
    : QDialog(Parent), Data_(Data), Bludiste_(Bludiste) {
  setObjectName(QStringLiteral("F_OrvelaPos"));
  setWindowTitle(QStringLiteral("Zmenit pozici"));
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
  B_Save = MakeButton(this, "B_Save", QStringLiteral("Pouzit"), QRect(166, 67, 75, 25));
  B_Storno = MakeButton(this, "B_Storno", QStringLiteral("Storno"), QRect(85, 67, 75, 25));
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

void TF_OrvelaPos::ShowPozice(std::uint8_t NewRezim) {
  Rezim = NewRezim;
  switch (Rezim) {
    case 0:
      E_X->setText(QString::number(Data_.OrvelaX));
      E_Y->setText(QString::number(Data_.OrvelaY));
      break;
    case 1:
      E_X->setText(QString::number(Data_.TelevizorX));
      E_Y->setText(QString::number(Data_.TelevizorY));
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

void TF_OrvelaPos::B_SaveClick() {
  const auto Warn = [](const char* Text) {
    platform::ApplicationMessageBox(QString::fromLatin1(Text), QStringLiteral("Varovani"),
                                    platform::MB_ICONWARNING);
  };
  switch (Rezim) {
    case 0:
      if (Bludiste_.SetOrvela({ReadNumber(*E_X, Data_.OrvelaX), ReadNumber(*E_Y, Data_.OrvelaY)}) !=
          0) {
        Warn("Sem nelze objekt umistit!");
        return;
      }
      break;
    case 1:
      if (Bludiste_.SetTelevizor(
              {ReadNumber(*E_X, Data_.TelevizorX), ReadNumber(*E_Y, Data_.TelevizorY)}) != 0) {
        Warn("Sem nelze objekt umistit!");
        return;
      }
      break;
    case 2:
      if (Bludiste_.NewBludiste(
              {ReadNumber(*E_X, Data_.TelevizorX), ReadNumber(*E_Y, Data_.TelevizorY)}) != 0) {
        Warn("Neplatne rozmery!");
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
  if ((Watched == E_X || Watched == E_Y) && Event->type() == QEvent::KeyPress) {
    const auto& Key = static_cast<const QKeyEvent&>(*Event);
    if (TypesCharacters(Key)) {
      for (const QChar Ch : Key.text()) {
        if (E_XKeyPress(Ch.unicode()) == 0) {
          return true;
        }
      }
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
