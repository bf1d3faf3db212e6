// Two texts of a window, the sample the translation check reads.
#include <QObject>

class TOkno : public QObject {
  Q_OBJECT
 public:
  QString Titulek() const { return tr("Soubor"); }
  QString Krok(int N) const { return tr("%n kroku", nullptr, N); }
};
