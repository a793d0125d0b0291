// A backup that fails because its disk is full leaves the backups folder as
// it was: the earlier backup intact, no temporary copy and no journal of it.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <csignal>
#include <functional>
#include <sys/mount.h>
#include <sys/resource.h>

#include <gtest/gtest.h>

#include "program/shell/tressa/cSaveAsRestore.h"
#include "tests/support/BasesPrueba.h"
#include "tests/support/program/Modales.h"

namespace {

using Prueba::CuandoAparezca;

const QString kCopia = QStringLiteral("718Mod_bak.mdb");

// Every file of the folder with its contents' hash.
QStringList Estado(const QString& carpeta) {
  QStringList estado;
  for (const QFileInfo& info :
       QDir(carpeta).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
    QFile f(info.filePath());
    f.open(QIODevice::ReadOnly);
    estado << info.fileName() + u' ' +
                  QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
  }
  return estado;
}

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

// A disk under `carpeta` whose files hold `ocupado` bytes with `libre` bytes
// to spare: a small file system of its own when the system lets the test
// mount one; otherwise a limit on the size of any file this process writes,
// a page below `libre` (the copy alone hits it, where on the small file
// system the copy and its journal share the room), which fails the same
// steps the same way.
class DiscoLleno {
 public:
  DiscoLleno(const QString& carpeta, qint64 ocupado, qint64 libre) : carpeta_(carpeta) {
    const QByteArray opciones = "size=" + QByteArray::number(ocupado + libre);
    montado_ = ::mount("tmpfs", QFile::encodeName(carpeta).constData(), "tmpfs", 0,
                       opciones.constData()) == 0;
    limite_ = libre - kPagina;
  }
  ~DiscoLleno() {
    if (montado_) ::umount2(QFile::encodeName(carpeta_).constData(), MNT_DETACH);
  }

  // Runs `cuerpo` on the full disk.
  template <class F>
  void Con(F&& cuerpo) {
    if (montado_) {
      cuerpo();
      return;
    }
    rlimit anterior{};
    ::getrlimit(RLIMIT_FSIZE, &anterior);
    const auto senal = std::signal(SIGXFSZ, SIG_IGN);  // a failed write, not the end of the test
    rlimit limite = anterior;
    limite.rlim_cur = static_cast<rlim_t>(limite_);
    ::setrlimit(RLIMIT_FSIZE, &limite);
    cuerpo();
    ::setrlimit(RLIMIT_FSIZE, &anterior);
    std::signal(SIGXFSZ, senal);
  }

  static constexpr qint64 kPagina = 4096;

 private:
  QString carpeta_;
  bool montado_ = false;
  qint64 limite_ = 0;
};

// Answers the next file dialog of `nombre` with the file `archivo` of
// `carpeta`, replacing it when it exists.
void Elegir(const char* nombre, const QString& carpeta, const QString& archivo) {
  CuandoAparezca(QString::fromLatin1(nombre), [carpeta, archivo](QWidget* w) {
    auto* dialogo = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dialogo, nullptr);
    dialogo->setDirectory(carpeta);
    dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(archivo);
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

TEST(CopiaDiscoLleno, FailedBackupLeavesTheBackupsFolderAsItWas) {
  Prueba::BasesPrueba bases;
  const QString carpeta = bases.Ruta(QStringLiteral("backups"));
  ASSERT_TRUE(QDir().mkpath(carpeta));
  const qint64 copia = TamanoCopia(bases.mod(), bases.Ruta(QStringLiteral("medida.mdb")));
  ASSERT_GT(copia, 0);
  // Room for the copy, not for the stamp that makes it a backup.
  DiscoLleno disco(carpeta, QFileInfo(bases.mod()).size(), copia + DiscoLleno::kPagina);
  // The backup made last week, which the new one would replace.
  ASSERT_TRUE(QFile::copy(bases.mod(), QDir(carpeta).filePath(kCopia)));
  const QStringList antes = Estado(carpeta);

  Tressa::cSaveAsRestore tressa;
  Preparar(tressa, bases);
  tressa.ArchivoOrigen = QStringLiteral("718Mod.mdb");
  tressa.RutaOrigen = bases.carpeta();
  tressa.ArchivoDestino = kCopia;
  tressa.RutaDestino = carpeta;
  QString aviso;
  Elegir("dlgCrearCopia", carpeta, kCopia);
  Responder(&aviso);
  disco.Con([&] { tressa.CrearBackup(); });

  EXPECT_TRUE(aviso.startsWith(QStringLiteral("No se ha podido crear la copia de seguridad ") +
                               QDir(carpeta).filePath(kCopia)))
      << aviso.toStdString();
  // The reason in the user's words, not the engine's English.
  const QString motivo = aviso.section(u'\n', 1);
  EXPECT_TRUE(motivo == QStringLiteral("El disco está lleno.") ||
              motivo == QStringLiteral("No se ha podido leer o escribir en el disco."))
      << motivo.toStdString();
  EXPECT_EQ(Estado(carpeta), antes);
}

TEST(CopiaDiscoLleno, FailedRestoreLeavesTheDatabaseFolderAsItWas) {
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
  const QString tablas = bases.Ruta(QStringLiteral("Tablas"));
  ASSERT_TRUE(QDir().mkpath(tablas));
  const qint64 copia = TamanoCopia(respaldo, bases.Ruta(QStringLiteral("medida.mdb")));
  // Room for the copy, not for the journal of taking its stamp off.
  DiscoLleno disco(tablas, QFileInfo(bases.mod()).size(), copia);
  ASSERT_TRUE(QFile::copy(bases.mod(), QDir(tablas).filePath(QStringLiteral("718Mod.mdb"))));
  const QStringList antes = Estado(tablas);

  Tressa::cSaveAsRestore tressa;
  Preparar(tressa, bases);
  tressa.ArchivoOrigen = kCopia;
  tressa.RutaOrigen = bases.carpeta();
  tressa.ArchivoDestino = QStringLiteral("718Mod.mdb");
  tressa.RutaDestino = tablas;
  QString aviso;
  Elegir("dlgRestaurarCopia", bases.carpeta(), kCopia);
  Responder(nullptr, [&] { Responder(&aviso); });
  bool restaurada = true;
  disco.Con([&] { restaurada = tressa.CrearRestore(); });

  EXPECT_FALSE(restaurada);
  EXPECT_TRUE(aviso.startsWith(QStringLiteral("No se ha podido restaurar la copia de seguridad ") +
                               respaldo))
      << aviso.toStdString();
  EXPECT_EQ(Estado(tablas), antes);
}

}  // namespace
