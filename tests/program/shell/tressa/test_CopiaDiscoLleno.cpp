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

#include <gtest/gtest.h>

#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>

#include "program/shell/tressa/cSaveAsRestore.h"
#include "tests/program/shell/Modales.h"
#include "tests/support/BasesPrueba.h"

namespace {

using Prueba::CuandoAparezca;

const QString kCopia = QStringLiteral("718Mod_bak.mdb");

// Every file of the folder with its contents' hash.
QStringList Estado(const QString& carpeta) {
  QStringList estado;
  for (const QFileInfo& info : QDir(carpeta).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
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
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("medida"));
    db.setDatabaseName(base);
    EXPECT_TRUE(db.open());
    QSqlQuery q(db);
    EXPECT_TRUE(q.exec(QStringLiteral("VACUUM INTO '%1'").arg(medida)));
  }
  QSqlDatabase::removeDatabase(QStringLiteral("medida"));
  return QFileInfo(medida).size();
}

// A disk with room for the copy itself and not one page more: a small file
// system of its own under `carpeta` when the system lets the test mount one;
// otherwise a limit on the size of any file this process writes, which fails
// the same writes the same way.
class DiscoLleno {
 public:
  DiscoLleno(const QString& carpeta, qint64 ocupado, qint64 copia) : carpeta_(carpeta) {
    const QByteArray opciones = "size=" + QByteArray::number(ocupado + copia + 4096);
    montado_ = ::mount("tmpfs", QFile::encodeName(carpeta).constData(), "tmpfs", 0,
                       opciones.constData()) == 0;
    limite_ = copia;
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

 private:
  QString carpeta_;
  bool montado_ = false;
  qint64 limite_ = 0;
};

TEST(CopiaDiscoLleno, FailedBackupLeavesTheBackupsFolderAsItWas) {
  Prueba::BasesPrueba bases;
  const QString carpeta = bases.Ruta(QStringLiteral("backups"));
  ASSERT_TRUE(QDir().mkpath(carpeta));
  const qint64 copia = TamanoCopia(bases.mod(), bases.Ruta(QStringLiteral("medida.mdb")));
  ASSERT_GT(copia, 0);
  DiscoLleno disco(carpeta, QFileInfo(bases.mod()).size(), copia);
  // The backup made last week, which the new one would replace.
  ASSERT_TRUE(QFile::copy(bases.mod(), QDir(carpeta).filePath(kCopia)));
  const QStringList antes = Estado(carpeta);

  Tressa::cSaveAsRestore tressa;
  tressa.ArchivoOrigen = QStringLiteral("718Mod.mdb");
  tressa.RutaOrigen = bases.carpeta();
  tressa.ArchivoDestino = kCopia;
  tressa.RutaDestino = carpeta;
  tressa.Filtro = QStringLiteral("archivos mdb (*.mdb;*.mdb)|*.mdb;mdb");
  tressa.BDLectura = bases.lec();
  tressa.BDTabla = QStringLiteral("TGENERAL");
  tressa.BDCampo = QStringLiteral("BACKUP_TVC");
  QString aviso;
  CuandoAparezca(QStringLiteral("dlgCrearCopia"), [&](QWidget* w) {
    auto* dialogo = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dialogo, nullptr);
    dialogo->setDirectory(carpeta);
    dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(kCopia);
    CuandoAparezca(QStringLiteral("msgTressa"), [&](QWidget* m) {
      auto* caja = qobject_cast<QMessageBox*>(m);
      ASSERT_NE(caja, nullptr);
      aviso = caja->text();
      caja->button(QMessageBox::Ok)->click();
    });
    // The user confirms replacing the earlier backup.
    dialogo->setOption(QFileDialog::DontConfirmOverwrite);
    static_cast<QDialog*>(dialogo)->accept();
  });
  disco.Con([&] { tressa.CrearBackup(); });

  EXPECT_TRUE(aviso.startsWith(QStringLiteral("No se ha podido crear la copia de seguridad ") +
                               QDir(carpeta).filePath(kCopia)))
      << aviso.toStdString();
  EXPECT_EQ(Estado(carpeta), antes);
}

}  // namespace
