#pragma once
// The pop-up code list: shown under a field's picker button, it lets the user
// choose a code and hands the choice to its owner, the window or control that
// showed it, through the function the owner gave (its SelValorLista). Owners
// use its one shared instance through Mostrar. An owner that only needs the
// description of a code calls InicializarLista and ListValue.

#include <QDialog>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>

class QPoint;
class QTreeWidget;

class frmContenedorLista_718 : public QDialog {
  Q_OBJECT

 public:
  explicit frmContenedorLista_718(QWidget* propietario = nullptr);

  // The entry a shown list starts on, so that Enter chooses at once: the
  // current code's; or, for a field whose empty entry only serves to clear
  // it, the current code's or else the first entry with a code, never the
  // empty one.
  enum class Apertura { Actual, SinVacia };

  // The shared window, loaded on first use; it unloads when it closes.
  static frmContenedorLista_718* Instancia();

  // What the owner does with a choice: it reads the list view's Tag and
  // current item. It answers its own faults, as its other event handlers
  // do; the list closes after it either way.
  using Eleccion = std::function<void(QTreeWidget*)>;

  // The window or control the list is shown for; once it is gone, a choice
  // reaches nobody.
  QPointer<QObject> frmFormulario;
  // What the owner does with the choice.
  Eleccion AlElegir;
  // A text the owner parks here; the window never reads it.
  QString OldValue;

  QTreeWidget* lsvLista() const { return lsvLista_; }

  // Empties the list, sets its Tag to `clave` unchanged and fills it with
  // the list that key names.
  void InicializarLista(const QString& clave);
  // The text, upper-cased, of the first entry whose code is `strValue`
  // (case counts); empty text when none is.
  QString ListValue(const QString& strValue) const;
  // One column named `strNombreColumna`, sizes in twips: the column's width,
  // the extra width of the window, the list's height; `strRegAct` is the
  // current code, selected when the window is shown. A short list (fewer
  // than nine rows) is made as tall as its rows need, so none is hidden.
  void RedimensionarLista(const QString& strNombreColumna, int16_t intAnchoColumna,
                          int16_t intAnchoLista, int16_t intAltoLista, const QString& strRegAct);

  // The whole showing in one call, for `propietario`: the list `clave` at
  // `sitio` on the screen, its column `columna` sized as RedimensionarLista
  // sizes it, starting on `actual` as `apertura` says; modal. A choice goes
  // to `alElegir`.
  static void Mostrar(QObject* propietario, const QPoint& sitio, const QString& clave,
                      const QString& columna, int16_t anchoColumna, int16_t anchoLista,
                      int16_t altoLista, const QString& actual, Eleccion alElegir,
                      Apertura apertura = Apertura::Actual);

 protected:
  void showEvent(QShowEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  // The choice: the owner's AlElegir, then the window closes.
  void Elegir();
  // Enter chooses and Esc closes, wherever the focus is; true when the key
  // was one of the two.
  bool Tecla(int tecla);
  // The width the list's column needs for its longest entry and heading.
  int AnchoEntradas() const;
  // The height, in pixels, that shows every row of a short list with its
  // heading; 0 for an empty or a long list.
  int AltoListaCorta() const;

  // The row the list starts on, from 0; -1 for none.
  int FilaInicial() const;

  QTreeWidget* lsvLista_ = nullptr;
  QString strRegAct_;
  Apertura apertura_ = Apertura::Actual;
};
