#include "program/output/soporte/ValidarNifsErroneos.h"

#include <QApplication>
#include <QMessageBox>

#include "library/data/Registro.h"
#include "library/data/cDatosGenerales.h"
#include "library/store/cExportacion.h"
#include "program/resources/TablaCadenas.h"
#include "program/returns/FilasEliminadas.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/dialogos/NotaEspera.h"

int32_t PrimerNifErroneo(const DatosEnvio& envio, int32_t codDecla) {
  auto datos =
      Kendrum::Registro::Crear<Kendrum::cDatosGenerales>(QStringLiteral("Kendrum.cDatosGenerales"));
  datos->mdblec = RutaMdbLec;
  const auto valido = [&](const QString& nif) {
    return nif.isEmpty() || datos->ValidaNifCif(nif, false);
  };
  if (!valido(envio.NIF)) return 451;
  if (!valido(envio.NIFRepLegal)) return 452;
  auto exportacion =
      Kendrum::Registro::Crear<Kendrum::cExportacion>(QStringLiteral("Kendrum.cExportacion"));
  exportacion->mdbmod = RutaMdbMod;
  auto nifs = exportacion->LeerNifsDeclarados(codDecla);
  QString nif;
  bool alguno = false;
  while (nifs->Siguiente(nif)) {
    alguno = true;
    if (!valido(nif)) return 453;
  }
  // No record: the return may be gone (another copy of the program deleted
  // it), and nothing is to be sent then.
  if (!alguno) ExigirDeclaracion(codDecla);
  return 0;
}

bool ValidarNifsErroneos(const DatosEnvio& envio, int32_t codDecla) {
  // Every record of the return is read: the please-wait note stands while
  // they are, and is gone before a message is shown.
  const int32_t mensaje = [&] {
    const NotaEspera nota;
    return PrimerNifErroneo(envio, codDecla);
  }();
  if (mensaje == 0) return true;
  QMessageBox caja(QMessageBox::Warning, Texto(102), Texto(mensaje), QMessageBox::Ok,
                   QApplication::activeWindow());
  caja.setObjectName(QStringLiteral("msgNifErroneo"));
  caja.exec();
  return false;
}
