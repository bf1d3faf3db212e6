// The window's commands as the rows of one table: each row names its action, caption and
// shortcuts, the menu it goes in (the rows' order is the menus' order) and its handler. The
// menus, the shortcut check and the connections are all built from the rows.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <vector>

class QAction;
class QMenu;

namespace orvela {

class TF_Main;

// The menu a row goes in: the menu bar itself or one of its menus, made at their first row.
enum class TMenuPrikazu { Lista, Soubor, Editace, Analyza, Zobrazeni };

struct TPrikaz {
  // The properties of a row's action.
  enum TVlastnost : unsigned {
    Zaskrtavaci = 1,  // checkable
    Vypnuty = 2,      // disabled at the start
    VOkne = 4,        // its shortcut works wherever the focus is in the window
    VPohledu = 8,     // its shortcut works while the view has the focus
  };
  TMenuPrikazu Menu = TMenuPrikazu::Lista;
  // Where the window keeps the action; for a separator the separator's action.
  QAction* TF_Main::*Akce = nullptr;
  const char* Jmeno = nullptr;  // the object name
  const char* Popis = nullptr;  // the caption (QT_TR_NOOP), null for a separator
  QList<QKeySequence> Klavesy{};
  unsigned Vlastnosti = 0;
  // Runs when the action is triggered, as a user command of the window; may be null.
  std::function<void(TF_Main&)> Obsluha{};
  // A row without an action puts the items another part of the window owns (the tools, the
  // recent files, the speeds) at this place of Menu.
  std::function<void(TF_Main&, QMenu&)> Vloz{};
};

// The shortcut check: the object names of the rows whose shortcut an earlier row has already
// taken, or whose object name repeats another row's. Empty for a well-formed table.
QList<QString> KolizePrikazu(const std::vector<TPrikaz>& Prikazy);

}  // namespace orvela
