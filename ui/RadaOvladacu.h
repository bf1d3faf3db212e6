// The row of buttons above the view in a window narrower than the row: the buttons that no
// longer fit are hidden, and a button "»" at the row's right end offers their commands in a menu,
// as a tool bar's extension does. At the row's full width nothing of it shows.
#pragma once

#include <QObject>
#include <vector>

class QMenu;
class QPushButton;
class QToolButton;
class QWidget;

namespace orvela {

class TRadaOvladacu : public QObject {
  Q_OBJECT
 public:
  // Tlacitka in their order from left to right, all children of Client at their start-up places.
  TRadaOvladacu(QWidget& Client, std::vector<QPushButton*> Tlacitka);

  // The texts of "»" again in the language of the moment.
  void RetranslateUi();
  // Lays the row out for a client area Sirka pixels wide.
  void Rozmistit(int Sirka);
  // "»", shown while some button is hidden, and its menu.
  QToolButton* Dalsi() const { return B_Dalsi; }
  QMenu* Menu() const { return PM_Dalsi; }

 private:
  // The menu's items afresh: the hidden buttons' captions, enabled as they are.
  void NaplnMenu();

  std::vector<QPushButton*> Tlacitka_;
  std::vector<bool> Skryte_;
  QToolButton* B_Dalsi = nullptr;
  QMenu* PM_Dalsi = nullptr;
};

}  // namespace orvela
