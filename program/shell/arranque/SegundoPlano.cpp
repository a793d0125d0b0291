#include "program/shell/arranque/SegundoPlano.h"

#include <QEventLoop>
#include <QThread>

#include <exception>
#include <memory>

#include "library/data/cConexionDAO.h"

void EnSegundoPlano(const std::function<void()>& trabajo) {
  std::exception_ptr fallo;
  const std::unique_ptr<QThread> hilo(QThread::create([&trabajo, &fallo] {
    try {
      trabajo();
    } catch (...) {
      fallo = std::current_exception();
    }
    Kendrum::cConexionDAO::CerrarTodas();
  }));
  QEventLoop bucle;
  // Queued to this thread: a thread that ends before the loop runs still
  // ends it.
  QObject::connect(hilo.get(), &QThread::finished, &bucle, &QEventLoop::quit);
  hilo->start();
  bucle.exec();
  hilo->wait();
  if (fallo) std::rethrow_exception(fallo);
}
