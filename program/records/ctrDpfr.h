#pragma once
// The own data of a received invoice (books R and S): counts, accumulation
// interval, deductible quota, the payment data and the cash-criterion mark.
// The record editor adds it as its control
// "ctrdatosdet"; it works in any container. It keeps no data: every box shows
// objDpfr() and commits into it when the user leaves the box, through the
// panel's binding table (Vinculo), marking objDeclarado() modified on a
// change. The payment frame shows only from the
// exercise 2014 on and for the operation keys that take payment data.
// Members of the pickers and the list's choice: ctrDpfr_Listas.cpp.

#include <QWidget>

#include <cstdint>
#include <utility>

#include "program/records/EditorVinculado.h"
#include "program/shell/fallos/GestionarError.h"

class BotonLista;
class CajaFecha;
class CajaNum;
class QLineEdit;
class QTreeWidget;

class ctrDpfr : public QWidget, public EditorVinculado {
  Q_OBJECT

 public:
  explicit ctrDpfr(QWidget* contenedor = nullptr);

  void Recoger() override;

  // The pop-up code list's choice: its Tag is the list key ("MC" or "MAR"),
  // its current entry the code and its description.
  void SelValorLista(QTreeWidget* lista);

 protected:
  // Each showing applies the operation key and the exercise of the moment.
  void showEvent(QShowEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void MostrarDatos();
  void AplicarClaveOperacion();

  void picMP_Click();
  void picMAR_Click();
  void AbrirLista(BotonLista* boton, const QString& clave, const QString& columna,
                  int16_t altoLista, const QString& actual);

  // Runs a handler of this control under the program's fault path.
  template <class F>
  void Atender(const char* evento, F&& cuerpo) {
    AtenderEvento(QStringLiteral("ctrDpfr"), QStringLiteral("ctrDpfr.") + QLatin1String(evento),
                  std::forward<F>(cuerpo));
  }

  QWidget* fraMP_2014_ = nullptr;
  CajaNum* cnuNOFAC_ = nullptr;
  CajaNum* cnuNOREG_ = nullptr;
  CajaNum* cnuCD_ = nullptr;
  CajaNum* cnuIP_ = nullptr;
  QLineEdit* txtIIA_ = nullptr;
  CajaFecha* txtFMP_ = nullptr;
  QLineEdit* txtMPId_ = nullptr;
  QLineEdit* txtMP_ = nullptr;
  QLineEdit* txtMP_CC_ = nullptr;
  QLineEdit* txtMARId_ = nullptr;
  QLineEdit* txtMAR_ = nullptr;
  BotonLista* picMP_ = nullptr;
  BotonLista* picMAR_ = nullptr;
};
