#pragma once
// The state of the online update check, one shared instance for the whole
// run (objActOnline()): the address of the version service, the
// update-at-start flag, and the versions the last check compared.

#include <QString>

#include <cstdint>
#include <optional>

#include "library/data/Fallo.h"

class cActOnline {
 public:
  // 1 once a check found the published version different from the
  // program's; never set back within a run.
  int32_t ComVer = 0;
  // Outcome of the last check: 0 none yet, 1 the version file was not
  // downloaded, 3 it was read, 4 it was downloaded but holds no version.
  int32_t SitAct = 0;
  QString ActDescripcion;
  // The three parts of the published version.
  QString ActVer1;
  QString ActVer2;
  QString ActVer3;
  // The three parts of the program's own version.
  QString ProgVer3;
  QString ProgVer2;
  QString ProgVer1;
  QString ActDownloadURL;
  // Full path of the program file.
  QString ActFile;
  // 1 check for updates at start-up, 0 do not, negative not chosen yet.
  int16_t ActOnline = 0;
  // Base address of the version service.
  QString URLAct;
  // When the reference database holds no address that can be read as text:
  // the fault of that database file, which the update check shows instead
  // of asking the service.
  std::optional<Kendrum::Fallo> FalloURLAct;

  // The answer of the version service is outside data: a service that does
  // not answer must not hold start-up for long, and the answer is a few
  // lines, so anything much larger is no version file.
  int32_t PlazoDescargaMs = 8000;
  int64_t TamanoMaximo = int64_t{64} * 1024;
  // The pause, window events going on, before each check asks the service.
  int32_t EsperaPreviaMs = 1000;

  // URLAct (and FalloURLAct) from the reference database.
  void ObtenerURLAct();
  // Stores ActOnline in the user database.
  void GuardarActOnline();
  // ActOnline from the user database.
  void LeerActOnline();

  // The stored values as read through the library on the calling thread
  // (LecturaPreferencia.h): the address, empty with `fallo` set when it
  // cannot be read as text; the flag, 0 when it cannot be read as a 16-bit
  // whole number.
  static QString URLActGuardada(std::optional<Kendrum::Fallo>& fallo);
  static int16_t ActOnlineGuardado();
};
