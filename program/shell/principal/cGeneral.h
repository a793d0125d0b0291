#pragma once
// The program's general state: the interface language, the main window's
// menu state and the lookup lists. One shared instance, objGeneral().

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>

#include "library/data/Valor.h"

class QTreeWidget;

// The language offset of a language code: 10000 for "E" exactly (Basque), 0
// for any other code.
int32_t OffsetIdioma(const QString& codigo);

class cGeneral {
 public:
  // The language code, "C" Spanish or "E" Basque; empty until LeerIdioma.
  // Reading it also sets BaseIdioma from it.
  QString IDI();
  // Stores the code in the user database at once, then keeps it and sets
  // BaseIdioma and Qt's own texts from it. A library fault reaches the
  // caller and changes nothing.
  void setIDI(const QString& vData);

  // Reads the stored language and assigns it to IDI, so it is also written
  // back and BaseIdioma follows it. A stored value that cannot be read as
  // text is taken as "C" and left as stored (AsumirIdioma).
  void LeerIdioma();
  // Stores the language code in the user database.
  static void ModificarIdioma(const QString& sIdioma);
  // Keeps the code and sets BaseIdioma and Qt's own texts from it, without
  // storing it.
  void AsumirIdioma(const QString& codigo);
  // The stored language as read through the library on the calling thread:
  // "C", with `legible` false, when it cannot be read as text.
  static QString IdiomaGuardado(bool& legible);

  // The main window's menu state (cGeneral_Menu.cpp): recomputes which commands
  // are on and the recent-declarant items. While a working window is open
  // (VentanasTrabajo.h) it only applies that window's lock. On a fault, help,
  // about and exit are left on before the fault reaches the caller.
  void HabilitarMenu();
  // Counts the declarants into ContadorDeclarantes.
  void InicializarContadores();
  int32_t ContadorDeclarantes = 0;

  // The lookup lists and code descriptions (cGeneral_Listas.cpp). A fault of
  // the library or of the list passes to the caller.

  // Fills `lsvLista` with the list its Tag names (any case); a key that names
  // no list, or a query without rows, adds nothing.
  void InicializarListas(QTreeWidget* lsvLista);
  // The rows of a SELECT on the reference database; null when there are none.
  Kendrum::Valor CargarResultado(const QString& Cadena);
  // Adds one entry per data row of the table (code in column 0, text in
  // column 1); a null table adds nothing.
  void MostrarDatosLista(QTreeWidget* lst, const Kendrum::Valor& vResultado);
  // Description of a street type, name of a province, in the current
  // language and upper case; empty text for an unknown code.
  QString ObtenerVia(const QString& strSiglas);
  QString ObtenerProvincia(const QString& strProvincia);
  bool ValidaNifCif(const QString& Cadena, bool blnSinLetra);

  // The file-choice control in use, stored by the window that adds it; others
  // read its "RutaFichero" through it. Empty once that window is gone.
  QPointer<QWidget> ctlSelFichero;
  // The control the records window or the record editor added last, set to
  // place it; empty while the records window swaps its control.
  QPointer<QWidget> ctlDeclarados;

 private:
  void RecalcularMenu();
  QString mvarIDI;
};
