#include "program/shell/fallos/TextoFalloBase.h"

#include <QDir>
#include <QFileInfo>

#include "library/data/TablasUsuario.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/arranque/Globales.h"

namespace {

struct TextoBase {
  long numero;
  const char* castellano;
  const char* euskera;
  // A damaged file: the text goes on to say how to get a sound one back.
  bool danada = false;
};

struct Remedio {
  const char* castellano;
  const char* euskera;
};

// The user database comes back from a backup. The program's backup does not
// hold the reference database, which comes with the program.
constexpr Remedio kRestaurarCopia = {"Restaure una copia de seguridad.",
                                     "Leheneratu segurtasun kopia bat."};
constexpr Remedio kReinstalar = {
    "Esta base de datos viene con el programa: instale de nuevo el programa o copie el fichero "
    "718Lec.mdb de otra instalación que funcione.",
    "Datu-base hau programarekin batera dator: instalatu berriro programa, edo kopiatu 718Lec.mdb "
    "fitxategia ondo dabilen beste instalazio batetik."};

// The reference database by its file name: the user database and its
// backups bear other names.
bool EsBaseReferencia(const QString& ruta) {
  return QFileInfo(ruta).fileName().compare(kArchivoMdbLec, Qt::CaseInsensitive) == 0;
}

// %1 is the file, %2 the missing table.
constexpr TextoBase kTextos[] = {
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
    {Kendrum::FalloBaseDatos, "La base de datos %1 está dañada.", "%1 datu-basea hondatuta dago.",
     true},
    {Kendrum::FalloTablaNoEncontrada, "A la base de datos %1 le falta la tabla %2.",
     "%1 datu-baseari %2 taula falta zaio.", true},
};

// "The return (declarant, record) no longer exists in database %1: another
// copy of the program deleted it." and "Nothing was saved."
constexpr int kDeclaracionEliminada = 850;
constexpr int kDeclaranteEliminado = 851;
constexpr int kDeclaradoEliminado = 852;
constexpr int kNadaGuardado = 853;

}  // namespace

QString TextoFilaEliminada(const Kendrum::Fallo& fallo, int32_t baseIdioma, bool guardaba) {
  const int id = fallo.Tabla() == Kendrum::kTablaDeclarante   ? kDeclaranteEliminado
                 : fallo.Tabla() == Kendrum::kTablaDeclarados ? kDeclaradoEliminado
                                                              : kDeclaracionEliminada;
  QString texto =
      TablaCadenas::Texto(baseIdioma + id).arg(QDir::toNativeSeparators(fallo.BaseDatos()));
  if (guardaba) texto += u' ' + TablaCadenas::Texto(baseIdioma + kNadaGuardado);
  return texto;
}

QString TextoFalloBase(const Kendrum::Fallo& fallo, int32_t baseIdioma) {
  if (fallo.Numero() == Kendrum::FalloDeclaracionNoExiste)
    return TextoFilaEliminada(fallo, baseIdioma, true);
  for (const TextoBase& t : kTextos) {
    if (t.numero != fallo.Numero()) continue;
    QString texto = QString::fromUtf8(baseIdioma == 0 ? t.castellano : t.euskera);
    if (t.danada) {
      const Remedio& remedio = EsBaseReferencia(fallo.BaseDatos()) ? kReinstalar : kRestaurarCopia;
      texto += u' ' + QString::fromUtf8(baseIdioma == 0 ? remedio.castellano : remedio.euskera);
    }
    const QString archivo = QDir::toNativeSeparators(fallo.BaseDatos());
    return t.numero == Kendrum::FalloTablaNoEncontrada ? texto.arg(archivo, fallo.Tabla())
                                                       : texto.arg(archivo);
  }
  return {};
}
