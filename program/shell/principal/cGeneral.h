#pragma once
// The program's general state: the interface language (and, with the main
// window and the lookup lists, their own members). One shared instance,
// objGeneral().

#include <QString>

#include <cstdint>

// The language offset of a language code: 10000 for "E" exactly (Basque), 0
// for any other code.
int32_t OffsetIdioma(const QString& codigo);

class cGeneral {
 public:
  // The language code, "C" Spanish or "E" Basque; empty until LeerIdioma.
  // Reading it also sets BaseIdioma from it.
  QString IDI();
  // Keeps the code, stores it in the user database at once, then sets
  // BaseIdioma and Qt's own texts from it. A library fault reaches the caller.
  void setIDI(const QString& vData);

  // Reads the stored language and assigns it to IDI, so it is also written
  // back and BaseIdioma follows it.
  void LeerIdioma();
  // Stores the language code in the user database.
  void ModificarIdioma(const QString& sIdioma);

  // The main window's menu state (cGeneral_Menu.cpp): recomputes which commands
  // are on and the recent-declarant items.
  void HabilitarMenu();
  // Counts the declarants into ContadorDeclarantes.
  void InicializarContadores();
  int32_t ContadorDeclarantes = 0;

 private:
  QString mvarIDI;
};
