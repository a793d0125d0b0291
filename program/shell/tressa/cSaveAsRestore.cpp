#include "program/shell/tressa/cSaveAsRestore.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QUrl>

#include <cerrno>
#include <cstdio>
#include <functional>

#include "library/data/TablasUsuario.h"
#include "library/data/cConexionDAO.h"
#include "program/shell/dialogos/DialogoArchivo.h"
#include "program/shell/fallos/FallosEscritura.h"
#include "program/shell/tressa/TextoIdioma.h"

namespace Tressa {

namespace {

// The table that marks a file as a copy made here, holding the schema tag.
const QString kTablaSello = QStringLiteral("tCopiaSeguridad");

// Why the engine failed, in the interface language: its own words are
// English and name no file.
QString MotivoSql(const QSqlError& fallo, int32_t idioma) {
  // The driver gives the engine's result code; its low byte is the primary one.
  switch (fallo.nativeErrorCode().toInt() & 0xFF) {
    case 13:  // full
      return Texto(idioma, "El disco está lleno.", "Diskoa beteta dago.");
    case 8:  // read-only
      return Texto(idioma, "El archivo es de solo lectura.", "Fitxategia irakurtzeko soilik da.");
    case 5:  // busy
    case 6:  // locked
      return Texto(idioma, "Otra copia del programa está usando la base de datos.",
                   "Programaren beste kopia bat datu-basea erabiltzen ari da.");
    case 11:  // damaged
    case 26:  // not a database
      return Texto(idioma, "El archivo está dañado o no es una base de datos.",
                   "Fitxategia hondatuta dago edo ez da datu-basea.");
    default:
      return Texto(idioma, "No se ha podido leer o escribir en el disco.",
                   "Ezin izan da diskoan irakurri edo idatzi.");
  }
}

// Why a copy failed: the engine's reason, or, when the copy's own file
// could not be written (a full disk, a folder that takes no file), the
// program's one message for a file not written, which says all itself.
struct FalloCopia {
  QString motivo;
  bool escritura = false;
};

int32_t BaseIdiomaDe(int32_t idioma) { return idioma == 0 ? 0 : 10000; }

FalloCopia FalloEscrituraCopia(const QString& destino, QFileDevice::FileError error, int numero,
                               int32_t idioma) {
  return {MensajeFalloEscritura(destino, error, numero, BaseIdiomaDe(idioma)), true};
}

QString Carpeta(const QString& ruta) { return QString(ruta).replace(u'\\', u'/'); }

QString Unir(const QString& carpeta, const QString& archivo) {
  return QDir(Carpeta(carpeta)).filePath(archivo);
}

// One connection of its own to a database file, apart from the library's,
// closed and forgotten at the end of its scope.
class Conexion {
 public:
  Conexion(const QString& ruta, bool soloLectura) {
    static int contador = 0;
    nombre_ = QStringLiteral("tressa-copia-%1").arg(++contador);
    QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre_);
    base.setDatabaseName(QUrl::fromLocalFile(ruta).toString(QUrl::FullyEncoded) +
                         (soloLectura ? QStringLiteral("?mode=ro") : QStringLiteral("?mode=rw")));
    base.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=5000") +
                           (soloLectura ? QStringLiteral(";QSQLITE_OPEN_READONLY") : QString()));
    if (!base.open()) {
      error_ = base.lastError();
      return;
    }
    // Reading the schema makes a file that is no database fail here.
    QSqlQuery prueba(base);
    if (!prueba.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
      error_ = prueba.lastError();
      return;
    }
    abierta_ = true;
  }
  ~Conexion() {
    {
      QSqlDatabase base = QSqlDatabase::database(nombre_, false);
      if (base.isOpen()) base.close();
    }
    QSqlDatabase::removeDatabase(nombre_);
  }
  Conexion(const Conexion&) = delete;
  Conexion& operator=(const Conexion&) = delete;

  bool abierta() const { return abierta_; }
  // Why the last step failed, in the language of `idioma`.
  QString Motivo(int32_t idioma) const { return MotivoSql(error_, idioma); }
  // The engine's primary result code of the last step.
  int Codigo() const { return error_.nativeErrorCode().toInt() & 0xFF; }

  // Runs `sql` with `parametros` bound in order; false (with the error kept)
  // when it fails. `fila` receives the first row's first column, if any.
  bool Ejecutar(const QString& sql, const QVariantList& parametros = {}, QVariant* fila = nullptr) {
    QSqlQuery q(QSqlDatabase::database(nombre_, false));
    if (!q.prepare(sql)) return Fallo(q);
    for (int i = 0; i < parametros.size(); ++i) q.bindValue(i, parametros[i]);
    if (!q.exec()) return Fallo(q);
    if (fila) *fila = q.next() ? q.value(0) : QVariant();
    return true;
  }

  QStringList Columna(const QString& sql) {
    QStringList valores;
    QSqlQuery q(QSqlDatabase::database(nombre_, false));
    if (!q.exec(sql)) return valores;
    while (q.next()) valores << q.value(0).toString();
    return valores;
  }

 private:
  bool Fallo(const QSqlQuery& q) {
    error_ = q.lastError();
    return false;
  }

  QString nombre_;
  QSqlError error_;
  bool abierta_ = false;
};

bool Identificador(const QString& nombre) {
  static const QRegularExpression patron(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
  return patron.match(nombre).hasMatch();
}

// The engine stopped the copy, which it writes: a full disk, or a file it
// could not open or write, is the copy's file not written (the engine keeps
// the system's error number to itself: the folder tells the rest); any other
// reason is the engine's.
FalloCopia FalloMotor(const Conexion& conexion, const QString& destino, int32_t idioma) {
  switch (conexion.Codigo()) {
    case 13:  // full
      return FalloEscrituraCopia(destino, QFileDevice::ResourceError, ENOSPC, idioma);
    case 8:   // read-only
    case 10:  // input or output
    case 14:  // cannot open
      return FalloEscrituraCopia(destino, QFileDevice::WriteError, 0, idioma);
    default:
      return {conexion.Motivo(idioma), false};
  }
}

// Makes `destino` a consistent copy of the database `origen`: the copy is
// written under a fresh name beside `destino`, passed to `etapa` (which may
// change it), and renamed over `destino` only when complete; until then
// `destino` stays as it was. False with `error` on any failure.
bool CopiarBase(const QString& origen, const QString& destino,
                const std::function<bool(Conexion&)>& etapa, int32_t idioma, FalloCopia& error) {
  QTemporaryFile nuevo(QFileInfo(destino).absoluteFilePath() + QStringLiteral(".XXXXXX"));
  if (!nuevo.open()) {
    const int numero = errno;
    error = FalloEscrituraCopia(destino, nuevo.error(), numero, idioma);
    return false;
  }
  nuevo.close();  // VACUUM INTO writes into the empty file by its name
  // A journal that a failed write left belongs to the copy and goes with it.
  // Declared after `nuevo`, so the journals go first and then `nuevo` removes
  // the copy itself unless it was renamed.
  struct Diarios {
    QString copia;
    ~Diarios() {
      for (const char* sufijo : {"-journal", "-wal", "-shm"})
        QFile::remove(copia + QLatin1String(sufijo));
    }
  } diarios{nuevo.fileName()};
  {
    Conexion fuente(origen, true);
    if (!fuente.abierta()) {
      error = {fuente.Motivo(idioma), false};
      return false;
    }
    if (!fuente.Ejecutar(QStringLiteral("VACUUM INTO ?"), {nuevo.fileName()})) {
      error = FalloMotor(fuente, destino, idioma);
      return false;
    }
  }
  {
    Conexion copia(nuevo.fileName(), false);
    if (!copia.abierta() || !etapa(copia)) {
      error = FalloMotor(copia, destino, idioma);
      return false;
    }
  }
  if (QFileInfo::exists(destino))
    QFile::setPermissions(nuevo.fileName(), QFile::permissions(destino));
  // rename(2) swaps the entry at once; QFile::rename refuses an existing one.
  if (std::rename(QFile::encodeName(nuevo.fileName()).constData(),
                  QFile::encodeName(destino).constData()) != 0) {
    const int numero = errno;
    error = FalloEscrituraCopia(destino, QFileDevice::RenameError, numero, idioma);
    return false;
  }
  nuevo.setAutoRemove(false);
  return true;
}

// A rollback journal left by a crash belongs to the live file: opening the
// file once lets the engine roll it back before the file is replaced, so it
// is never applied to the restored one.
void RecuperarDiario(const QString& base) {
  if (QFileInfo::exists(base) && QFileInfo::exists(base + QStringLiteral("-journal")))
    Conexion(base, false);
}

}  // namespace

QStringList FiltrosDialogo(const QString& filtro) {
  const QStringList partes = filtro.split(u'|');
  QStringList filtros;
  for (int i = 0; i + 1 < partes.size(); i += 2) {
    QString descripcion = partes[i];
    const qsizetype parentesis = descripcion.indexOf(u'(');
    if (parentesis >= 0) descripcion = descripcion.left(parentesis);
    QStringList patrones;
    for (const QString& patron : partes[i + 1].split(u';'))
      if (patron.contains(u'*') && !patrones.contains(patron.trimmed()))
        patrones << patron.trimmed();
    if (!patrones.isEmpty())
      filtros << descripcion.trimmed() + QStringLiteral(" (") + patrones.join(u' ') + u')';
  }
  return filtros;
}

QString MotivoRechazoCopia(const QString& archivo, const QString& etiqueta, int32_t idioma) {
  if (!QFileInfo(archivo).isFile())
    return Texto(idioma, "el fichero no existe", "fitxategia ez dago");
  Conexion copia(archivo, true);
  if (!copia.abierta()) return Texto(idioma, "no es una base de datos", "ez da datu-basea");
  QVariant integridad;
  if (!copia.Ejecutar(QStringLiteral("PRAGMA integrity_check"), {}, &integridad) ||
      integridad.toString() != QStringLiteral("ok"))
    return Texto(idioma, "la base de datos está dañada", "datu-basea hondatuta dago");
  const QStringList tablas =
      copia.Columna(QStringLiteral("SELECT lower(name) FROM sqlite_master WHERE type = 'table'"));
  for (const QString& tabla : Kendrum::TablasUsuario())
    if (!tablas.contains(tabla.toLower()))
      return Texto(idioma, "le falta la tabla %1", "%1 taula falta zaio").arg(tabla);
  QVariant sello;
  if (!tablas.contains(kTablaSello.toLower()) ||
      !copia.Ejecutar(QStringLiteral("SELECT Etiqueta FROM ") + kTablaSello, {}, &sello))
    return Texto(idioma, "no es una copia de seguridad creada por este programa",
                 "ez da programa honek sortutako segurtasun kopia");
  if (sello.toString() != etiqueta)
    return Texto(idioma, "es una copia de otra versión de la base de datos",
                 "datu-basearen beste bertsio bateko kopia da");
  return {};
}

QString cSaveAsRestore::Texto(const char* castellano, const char* euskera) const {
  return Tressa::Texto(Idioma, castellano, euskera);
}

void cSaveAsRestore::Avisar(const QString& texto, bool esError) const {
  QMessageBox aviso(esError ? QMessageBox::Warning : QMessageBox::Information,
                    Texto("Copia de seguridad", "Segurtasun kopia"), texto, QMessageBox::Ok,
                    Parent);
  aviso.setObjectName(QStringLiteral("msgTressa"));
  aviso.button(QMessageBox::Ok)->setText(Texto("Aceptar", "Ados"));
  aviso.exec();
}

bool cSaveAsRestore::LeerEtiqueta(QString& etiqueta) const {
  QVariant valor;
  if (!Identificador(BDTabla) || !Identificador(BDCampo)) {
    Avisar(Texto("Nombre de tabla o columna no válido: %1.%2",
                 "Taula edo zutabe izen baliogabea: %1.%2")
               .arg(BDTabla, BDCampo),
           true);
    return false;
  }
  QString error;
  if (QFileInfo(BDLectura).isFile()) {
    Conexion lectura(BDLectura, true);
    // Identifiers cannot be bound; both were checked to be plain names.
    if (lectura.abierta() &&
        lectura.Ejecutar(QStringLiteral("SELECT \"%1\" FROM \"%2\"").arg(BDCampo, BDTabla), {},
                         &valor)) {
      etiqueta = valor.toString();
      return true;
    }
    error = lectura.Motivo(Idioma);
  }
  Avisar(Texto("No se puede leer la base de datos %1.\n%2", "Ezin da %1 datu-basea irakurri.\n%2")
             .arg(QDir::toNativeSeparators(BDLectura), error),
         true);
  return false;
}

namespace {

QString ElegirArchivo(QWidget* propietario, int32_t idioma, bool guardar, const QString& carpeta,
                      const QString& nombre, const QString& filtro) {
  const QString titulo =
      guardar ? Texto(idioma, "Crear copia de seguridad", "Segurtasun kopia sortu")
              : Texto(idioma, "Restaurar copia de seguridad", "Segurtasun kopia leheneratu");
  DialogoArchivo dialogo(propietario, idioma, titulo, carpeta);
  dialogo.setObjectName(guardar ? QStringLiteral("dlgCrearCopia")
                                : QStringLiteral("dlgRestaurarCopia"));
  dialogo.setOption(QFileDialog::DontUseNativeDialog);
  dialogo.setAcceptMode(guardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialogo.setFileMode(guardar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialogo.setNameFilters(FiltrosDialogo(filtro));
  dialogo.setDefaultSuffix(QStringLiteral("mdb"));
  // Labels and buttons keep Qt's own texts, in the interface language from
  // the Qt catalogues, so that they take the access keys of the program's
  // other file dialogs.
  dialogo.selectFile(QDir(carpeta).filePath(nombre));
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
  return dialogo.selectedFiles().constFirst();
}

}  // namespace

void cSaveAsRestore::CrearBackup() {
  const QString origen = Unir(RutaOrigen, ArchivoOrigen);
  const QString carpeta = Carpeta(RutaDestino);
  // The dialog opens in the backup folder when it can be made; the user may
  // choose another either way.
  static_cast<void>(QDir().mkpath(carpeta));
  const QString destino = ElegirArchivo(Parent, Idioma, true, carpeta, ArchivoDestino, Filtro);
  if (destino.isEmpty()) return;
  if (!QFileInfo(origen).isFile()) {
    Avisar(Texto("No se encuentra la base de datos %1.", "Ez da aurkitu %1 datu-basea.")
               .arg(QDir::toNativeSeparators(origen)),
           true);
    return;
  }
  QString etiqueta;
  if (!LeerEtiqueta(etiqueta)) return;
  Kendrum::cConexionDAO::CerrarTodas();
  FalloCopia error;
  const bool hecha = CopiarBase(
      origen, destino,
      [&](Conexion& copia) {
        return copia.Ejecutar(QStringLiteral("CREATE TABLE ") + kTablaSello +
                              QStringLiteral(" (Etiqueta TEXT)")) &&
               copia.Ejecutar(QStringLiteral("INSERT INTO ") + kTablaSello +
                                  QStringLiteral(" (Etiqueta) VALUES (?)"),
                              {etiqueta});
      },
      Idioma, error);
  if (!hecha) {
    Avisar(error.escritura ? error.motivo
                           : Texto("No se ha podido crear la copia de seguridad %1.\n%2",
                                   "Ezin izan da %1 segurtasun kopia sortu.\n%2")
                                 .arg(QDir::toNativeSeparators(destino), error.motivo),
           true);
    return;
  }
  Avisar(Texto("Se ha creado la copia de seguridad %1.", "%1 segurtasun kopia sortu da.")
             .arg(QDir::toNativeSeparators(destino)),
         false);
}

bool cSaveAsRestore::CrearRestore() {
  const QString destino = Unir(RutaDestino, ArchivoDestino);
  const QString elegido =
      ElegirArchivo(Parent, Idioma, false, Carpeta(RutaOrigen), ArchivoOrigen, Filtro);
  if (elegido.isEmpty()) return false;
  QString etiqueta;
  if (!LeerEtiqueta(etiqueta)) return false;
  const QString motivo = MotivoRechazoCopia(elegido, etiqueta, Idioma);
  if (!motivo.isEmpty()) {
    Avisar(Texto("El fichero %1 no se puede restaurar: %2.\nNo se ha cambiado nada.",
                 "%1 fitxategia ezin da leheneratu: %2.\nEz da ezer aldatu.")
               .arg(QDir::toNativeSeparators(elegido), motivo),
           true);
    return false;
  }

  QMessageBox pregunta(QMessageBox::Question, Texto("Copia de seguridad", "Segurtasun kopia"),
                       Texto("Los datos actuales se sustituirán por los de la copia %1. "
                             "¿Desea continuar?",
                             "Oraingo datuak %1 kopiako datuekin ordezkatuko dira. "
                             "Jarraitu nahi duzu?")
                           .arg(QDir::toNativeSeparators(elegido)),
                       QMessageBox::Yes | QMessageBox::No, Parent);
  pregunta.setObjectName(QStringLiteral("msgTressa"));
  pregunta.button(QMessageBox::Yes)->setText(Texto("Sí", "Bai"));
  pregunta.button(QMessageBox::No)->setText(Texto("No", "Ez"));
  pregunta.setDefaultButton(QMessageBox::No);
  if (pregunta.exec() != QMessageBox::Yes) return false;

  // No handle of the library may stay on the file that is replaced.
  Kendrum::cConexionDAO::CerrarTodas();
  RecuperarDiario(destino);
  FalloCopia error;
  const bool hecha = CopiarBase(
      elegido, destino,
      [](Conexion& copia) { return copia.Ejecutar(QStringLiteral("DROP TABLE ") + kTablaSello); },
      Idioma, error);
  if (!hecha) {
    Avisar(error.escritura ? error.motivo
                           : Texto("No se ha podido restaurar la copia de seguridad %1.\n%2\n"
                                   "Los datos actuales no se han cambiado.",
                                   "Ezin izan da %1 segurtasun kopia leheneratu.\n%2\n"
                                   "Oraingo datuak ez dira aldatu.")
                                 .arg(QDir::toNativeSeparators(elegido), error.motivo),
           true);
    return false;
  }
  Avisar(Texto("Se ha restaurado la copia de seguridad.", "Segurtasun kopia leheneratu da."),
         false);
  return true;
}

}  // namespace Tressa
