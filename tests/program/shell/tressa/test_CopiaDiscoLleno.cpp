// A backup or a restore that cannot write its file (a full disk, a read-only
// folder) says so with the program's one message for a file not written, in
// the interface language, and leaves the folder as it was: the earlier file
// intact, no temporary copy and no journal of it.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <functional>

#include <gtest/gtest.h>

#include "program/shell/tressa/cSaveAsRestore.h"
#include "tests/support/BasesPrueba.h"
#include "tests/support/program/CarpetaAveriada.h"
#include "tests/support/program/IdiomaPrueba.h"
#include "tests/support/program/Modales.h"

namespace {

using Prueba::CuandoAparezca;

const QString kCopia = QStringLiteral("718Mod_bak.mdb");

// The size a consistent copy of `base` has.
qint64 TamanoCopia(const QString& base, const QString& medida) {
  {
    QSqlDatabase db =
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("medida"));
    db.setDatabaseName(base);
    EXPECT_TRUE(db.open());
    QSqlQuery q(db);
    EXPECT_TRUE(q.exec(QStringLiteral("VACUUM INTO '%1'").arg(medida)));
  }
  QSqlDatabase::removeDatabase(QStringLiteral("medida"));
  return QFileInfo(medida).size();
}

// Answers the next file dialog of `nombre` with the file `archivo` of
// `carpeta`, replacing it when it exists.
void Elegir(const char* nombre, const QString& carpeta, const QString& archivo) {
  CuandoAparezca(QString::fromLatin1(nombre), [carpeta, archivo](QWidget* w) {
    auto* dialogo = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dialogo, nullptr);
    dialogo->setDirectory(carpeta);
    // The whole path, as a user may type it, also into a folder gone since.
    dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
        ->setText(QDir(carpeta).filePath(archivo));
    dialogo->setOption(QFileDialog::DontConfirmOverwrite);
    static_cast<QDialog*>(dialogo)->accept();
  });
}

// Answers the next message box of the backup component with its first
// button (yes, or the only one), keeping its text; then `siguiente`.
void Responder(QString* texto, std::function<void()> siguiente = {}) {
  CuandoAparezca(QStringLiteral("msgTressa"), [texto, siguiente](QWidget* w) {
    auto* caja = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(caja, nullptr);
    if (texto) *texto = caja->text();
    (caja->button(QMessageBox::Yes) ? caja->button(QMessageBox::Yes)
                                    : caja->button(QMessageBox::Ok))
        ->click();
    if (siguiente) siguiente();
  });
}

void Preparar(Tressa::cSaveAsRestore& tressa, const Prueba::BasesPrueba& bases) {
  tressa.Filtro = QStringLiteral("archivos mdb (*.mdb;*.mdb)|*.mdb;mdb");
  tressa.BDLectura = bases.lec();
  tressa.BDTabla = QStringLiteral("TGENERAL");
  tressa.BDCampo = QStringLiteral("BACKUP_TVC");
}

using Prueba::Averia;
using Prueba::CarpetaAveriada;
using Caso = std::tuple<Averia, int32_t>;

class CopiaDiscoLleno : public ::testing::TestWithParam<Caso> {
 protected:
  Averia averia() const { return std::get<0>(GetParam()); }
  int32_t base() const { return std::get<1>(GetParam()); }
  // The engine keeps the system's error number to itself: under the
  // file-size limit that stands in for a full disk, the folder tells no more
  // than that the disk took no more.
  void EsperarMensaje(const QString& aviso, const QString& ruta, const CarpetaAveriada& carpeta,
                      bool anterior) const {
    const QString esperado =
        Prueba::MensajeEscrituraEsperado(ruta, carpeta.Motivo(), base(), anterior);
    if (carpeta.Motivo() == MotivoEscritura::DemasiadoGrande &&
        aviso ==
            Prueba::MensajeEscrituraEsperado(ruta, MotivoEscritura::Desconocido, base(), anterior))
      return;
    EXPECT_EQ(aviso.toStdString(), esperado.toStdString());
  }
};

TEST_P(CopiaDiscoLleno, FailedBackupLeavesTheBackupsFolderAsItWas) {
  Prueba::BasesPrueba bases;
  const qint64 copia = TamanoCopia(bases.mod(), bases.Ruta(QStringLiteral("medida.mdb")));
  ASSERT_GT(copia, 0);
  QFile mod(bases.mod());
  ASSERT_TRUE(mod.open(QIODevice::ReadOnly));
  // The backup made last week, which the new one would replace; a full disk
  // has room for the copy, not for the stamp that makes it a backup.
  CarpetaAveriada carpeta(bases.Ruta(QStringLiteral("backups")), averia(),
                          {{kCopia, mod.readAll()}}, copia + CarpetaAveriada::kPagina);
  if (!carpeta.Disponible()) GTEST_SKIP() << "this system cannot make such a folder";
  const QStringList antes = carpeta.Estado();

  Tressa::cSaveAsRestore tressa;
  Preparar(tressa, bases);
  tressa.Idioma = base();
  tressa.ArchivoOrigen = QStringLiteral("718Mod.mdb");
  tressa.RutaOrigen = bases.carpeta();
  tressa.ArchivoDestino = kCopia;
  tressa.RutaDestino = bases.Ruta(QStringLiteral("backups"));
  QString aviso;
  Elegir("dlgCrearCopia", carpeta.Carpeta(), kCopia);
  Responder(&aviso);
  carpeta.Con([&] { tressa.CrearBackup(); });

  EsperarMensaje(aviso, carpeta.Ruta(kCopia), carpeta, averia() != Averia::Inexistente);
  EXPECT_EQ(carpeta.Estado(), antes);
}

TEST_P(CopiaDiscoLleno, FailedRestoreLeavesTheDatabaseFolderAsItWas) {
  Prueba::BasesPrueba bases;
  // A good backup, stamped as the reference database wants it.
  const QString respaldo = bases.Ruta(kCopia);
  ASSERT_TRUE(QFile::copy(bases.mod(), respaldo));
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sello"));
    db.setDatabaseName(respaldo);
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QStringLiteral("ATTACH DATABASE '%1' AS lec").arg(bases.lec())));
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE tCopiaSeguridad (Etiqueta TEXT)")));
    ASSERT_TRUE(
        q.exec(QStringLiteral("INSERT INTO tCopiaSeguridad SELECT BACKUP_TVC FROM lec.TGENERAL")));
  }
  QSqlDatabase::removeDatabase(QStringLiteral("sello"));
  const qint64 copia = TamanoCopia(respaldo, bases.Ruta(QStringLiteral("medida.mdb")));
  QFile mod(bases.mod());
  ASSERT_TRUE(mod.open(QIODevice::ReadOnly));
  // A full disk has room for the copy, not for the journal of taking its
  // stamp off.
  CarpetaAveriada tablas(bases.Ruta(QStringLiteral("Tablas")), averia(),
                         {{QStringLiteral("718Mod.mdb"), mod.readAll()}}, copia);
  if (!tablas.Disponible()) GTEST_SKIP() << "this system cannot make such a folder";
  const QStringList antes = tablas.Estado();

  Tressa::cSaveAsRestore tressa;
  Preparar(tressa, bases);
  tressa.Idioma = base();
  tressa.ArchivoOrigen = kCopia;
  tressa.RutaOrigen = bases.carpeta();
  tressa.ArchivoDestino = QStringLiteral("718Mod.mdb");
  tressa.RutaDestino = tablas.Carpeta();
  QString aviso;
  Elegir("dlgRestaurarCopia", bases.carpeta(), kCopia);
  Responder(nullptr, [&] { Responder(&aviso); });
  bool restaurada = true;
  tablas.Con([&] { restaurada = tressa.CrearRestore(); });

  EXPECT_FALSE(restaurada);
  EsperarMensaje(aviso, tablas.Ruta(QStringLiteral("718Mod.mdb")), tablas,
                 averia() != Averia::Inexistente);
  EXPECT_EQ(tablas.Estado(), antes);
}

INSTANTIATE_TEST_SUITE_P(CadaCarpeta, CopiaDiscoLleno,
                         ::testing::Combine(::testing::Values(Averia::Llena, Averia::SoloLectura,
                                                              Averia::Inexistente),
                                            ::testing::Values(kCastellano, kEuskera)),
                         [](const ::testing::TestParamInfo<Caso>& prueba) {
                           return std::string(Prueba::NombreAveria(std::get<0>(prueba.param))) +
                                  (std::get<1>(prueba.param) == kCastellano ? "_Castellano"
                                                                            : "_Euskera");
                         });

}  // namespace
