#pragma once
// The own data of a record of the issued-invoice books (E, F), as a panel:
// the record editor adds it as "ctrdatosdet" into its tab
// control and shows it while its second tab is selected. Every box is bound
// to objDpfe() by the table of ctrDpfe_Campos.h: a box commits its value when
// it loses the focus, and a change marks objDeclarado() modified. The panel
// keeps no copy of the data.
//
// The year of the current return hides what that year lacks (the property
// and cash fields before 2012) but clears nothing; the collection frame
// shows only from 2014 for the operation keys that carry collection data.
// Members split by concern: the set-up and showing here (ctrDpfe.cpp), the
// binding of the boxes in ctrDpfe_Cajas.cpp, the code lists in
// ctrDpfe_Listas.cpp; the binding table in ctrDpfe_Campos.h.

#include <QString>
#include <QWidget>

#include <functional>

#include "program/records/EditorVinculado.h"

class BotonLista;
class CajaFecha;
class CajaNum;
class CajaTexto;
class QGroupBox;
class QLineEdit;
class QTreeWidget;

class ctrDpfe : public QWidget, public EditorVinculado {
  Q_OBJECT

 public:
  explicit ctrDpfe(QWidget* contenedor = nullptr);

  void Recoger() override;

  // The pop-up code list hands the user's choice here.
  void SelValorLista(QTreeWidget* lsvLista);

 protected:
  void showEvent(QShowEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void AñadirCaptions();
  // The year gates, the date mask and the cadastral-reference rule; run at
  // creation and after each code picked.
  void InicializarControles();
  void AplicarReglaReferencia();
  void MostrarDatos();
  void MostrarDescripciones();
  // What the panel shows for the record's operation key, each time it is
  // shown.
  void AjustarAClaveOperacion();
  // The focus came in from outside the panel.
  void AlEntrarFoco();

  // The code lists (ctrDpfe_Listas.cpp).
  void AbrirLista(BotonLista* boton, const QString& clave, QLineEdit* cajaCodigo);

  QLineEdit* Caja(const char* nombre) const;
  // Runs a handler of this panel under the program's fault path.
  void Atender(const char* evento, const std::function<void()>& cuerpo);

  QGroupBox* fraMC_2014_ = nullptr;
  CajaFecha* txtFMC_ = nullptr;
  CajaTexto* txtRefCat_ = nullptr;
  QLineEdit* txtSi_ = nullptr;
  QLineEdit* txtSitInm_ = nullptr;
  QLineEdit* txtMCId_ = nullptr;
  QLineEdit* txtMC_ = nullptr;
  QLineEdit* txtMARId_ = nullptr;
  QLineEdit* txtMAR_ = nullptr;
  BotonLista* picSi_ = nullptr;
  BotonLista* picMC_ = nullptr;
  BotonLista* picMAR_ = nullptr;
};
