// Start-up's work on a thread of its own while the splash keeps painting.
#include <QApplication>
#include <QMessageBox>
#include <QSemaphore>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "library/data/Mensajes.h"
#include "library/data/cConexionDAO.h"
#include "program/shell/arranque/SegundoPlano.h"
#include "program/shell/fallos/MensajesLibreria.h"
#include "tests/support/BasesPrueba.h"

namespace {

TEST(EnSegundoPlano, WindowEventsGoOnWhileTheWorkRuns) {
  // The work waits for a timer of this thread: it ends only if events are
  // processed meanwhile.
  QSemaphore avisado;
  QTimer::singleShot(10, [&avisado] { avisado.release(); });
  bool aTiempo = false;
  QThread* hilo = nullptr;
  EnSegundoPlano([&] {
    hilo = QThread::currentThread();
    aTiempo = avisado.tryAcquire(1, 10'000);
  });
  EXPECT_TRUE(aTiempo);
  EXPECT_NE(hilo, QThread::currentThread());
}

TEST(EnSegundoPlano, TheWorkHasItsOwnConnectionAndClosesIt) {
  Prueba::BasesPrueba bases;
  Kendrum::cConexionDAO& aqui = Kendrum::ConexionGlobal();
  aqui.mdb(Kendrum::bd718mod);
  aqui.InicializaBD(bases.mod());
  Kendrum::cConexionDAO* alli = nullptr;
  EnSegundoPlano([&] {
    alli = &Kendrum::ConexionGlobal();
    alli->mdb(Kendrum::bd718mod);
    alli->InicializaBD(bases.mod());
    // A transaction of the work's own: the handle of this thread is not it.
    Kendrum::cConexionDAO::Transaccion transaccion(*alli);
    alli->execute(QStringLiteral("UPDATE tGeneral SET Idioma = 'E'"));
    transaccion.Confirmar();
  });
  EXPECT_NE(alli, &aqui);
  EXPECT_FALSE(aqui.EnTransaccion());
  // Its handle went with it: the file is free for a writer of this thread.
  Kendrum::cConexionDAO::Transaccion transaccion(aqui);
  aqui.execute(QStringLiteral("UPDATE tGeneral SET Idioma = 'C'"));
  transaccion.Confirmar();
  EXPECT_EQ(bases.ConsultarMod(QStringLiteral("SELECT Idioma FROM tGeneral")), QStringLiteral("C"));
  Kendrum::cConexionDAO::CerrarTodas();
}

TEST(EnSegundoPlano, AFaultOfTheWorkIsRaisedHere) {
  try {
    EnSegundoPlano([] {
      throw Kendrum::Fallo(Kendrum::FalloBaseDatos, QStringLiteral("Kendrum"),
                           QStringLiteral("dañada"));
    });
    FAIL() << "no fault";
  } catch (const Kendrum::Fallo& f) {
    EXPECT_EQ(f.Numero(), Kendrum::FalloBaseDatos);
  }
}

TEST(EnSegundoPlano, TheLibrarysMessagesAreShownByTheInterfaceThread) {
  const Kendrum::GanchoMensaje anterior = Kendrum::InstalarMensajeCritico({});
  InstalarMensajesLibreria();
  QString texto;
  QThread* hilo = nullptr;
  auto* reloj = new QTimer(qApp);
  QObject::connect(reloj, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* caja = qobject_cast<QMessageBox*>(w); caja && caja->isVisible()) {
        texto = caja->text();
        hilo = QThread::currentThread();
        caja->accept();
      }
  });
  reloj->start(10);
  EnSegundoPlano([] {
    Kendrum::MostrarMensajeCritico(QStringLiteral("Se ha producido un error."),
                                   QStringLiteral("Kendrum"));
  });
  delete reloj;
  EXPECT_EQ(texto, QStringLiteral("Se ha producido un error."));
  EXPECT_EQ(hilo, QThread::currentThread());
  Kendrum::InstalarMensajeCritico(anterior);
}

}  // namespace
