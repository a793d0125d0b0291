#include "program/shell/fallos/TextoFalloBase.h"

#include <QDir>

namespace {

struct Texto {
  long numero;
  const char* castellano;
  const char* euskera;
};

// %1 is the file, %2 the missing table.
constexpr Texto kTextos[] = {
    {Kendrum::FalloBaseOcupada,
     "La base de datos %1 está ocupada: otra copia del programa la está usando. Espere a que "
     "termine, o ciérrela, y vuelva a intentarlo.",
     "%1 datu-basea okupatuta dago: programaren beste kopia bat erabiltzen ari da. Itxaron "
     "amaitu arte, edo itxi, eta saiatu berriro."},
    {Kendrum::FalloBaseSoloLectura,
     "La base de datos %1 es de solo lectura y no se puede guardar nada en ella. Quite al "
     "fichero la marca de solo lectura o compruebe sus permisos.",
     "%1 datu-basea irakurtzeko soilik da eta ezin da ezer gorde bertan. Kendu fitxategiari "
     "irakurtzeko soilik marka edo egiaztatu haren baimenak."},
    {Kendrum::FalloDiscoLleno,
     "No queda espacio en el disco de la base de datos %1. No se ha guardado nada: libere "
     "espacio y vuelva a intentarlo.",
     "Ez dago lekurik %1 datu-basearen diskoan. Ez da ezer gorde: askatu lekua diskoan eta "
     "saiatu berriro."},
    {Kendrum::FalloDisco,
     "No se puede leer o escribir la base de datos %1 por un error del disco. No se ha "
     "guardado nada.",
     "Ezin da %1 datu-basea irakurri edo idatzi, diskoaren akats bat dela eta. Ez da ezer "
     "gorde."},
    {Kendrum::FalloBaseDatos, "La base de datos %1 está dañada. Restaure una copia de seguridad.",
     "%1 datu-basea hondatuta dago. Leheneratu segurtasun kopia bat."},
    {Kendrum::FalloTablaNoEncontrada,
     "A la base de datos %1 le falta la tabla %2. Restaure una copia de seguridad.",
     "%1 datu-baseari %2 taula falta zaio. Leheneratu segurtasun kopia bat."},
    {Kendrum::FalloDeclaracionNoExiste,
     "La declaración ya no existe en la base de datos %1: la ha eliminado otra copia del "
     "programa. No se ha guardado nada.",
     "Aitorpena jada ez dago %1 datu-basean: programaren beste kopia batek deuseztatu du. Ez "
     "da ezer gorde."},
};

}  // namespace

QString TextoFalloBase(const Kendrum::Fallo& fallo, int32_t baseIdioma) {
  for (const Texto& t : kTextos) {
    if (t.numero != fallo.Numero()) continue;
    const QString texto = QString::fromUtf8(baseIdioma == 0 ? t.castellano : t.euskera);
    const QString archivo = QDir::toNativeSeparators(fallo.BaseDatos());
    return t.numero == Kendrum::FalloTablaNoEncontrada ? texto.arg(archivo, fallo.Tabla())
                                                       : texto.arg(archivo);
  }
  return {};
}
