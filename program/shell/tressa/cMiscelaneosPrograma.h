#pragma once
// The outside library's miscellaneous class with its windowed members, which
// live with the program: the online assistance and the description of that
// service, shown over the window `Parent`.

#include <QUrl>

#include "tressa/cMiscelaneos.h"

class QWidget;

namespace Tressa {

class cMiscelaneosPrograma : public cMiscelaneos {
 public:
  QWidget* Parent = nullptr;

  // The web address of the online assistance in the language of Idioma.
  QUrl DireccionAsistencia() const;
  // Opens the online assistance in the web browser; when no browser takes
  // it, a message gives the address.
  void AccesoAyuOnline() const;
  // Tells what the online assistance offers and how to reach it.
  void MostrarOnlineInfo() const;
};

}  // namespace Tressa
