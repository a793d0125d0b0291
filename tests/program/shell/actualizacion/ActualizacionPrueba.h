#pragma once
// The update check against a server of the test's own on the loopback
// address, with fresh databases and a temporary folder of its own.

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include "program/resources/TablaCadenas.h"
#include "program/shell/actualizacion/ActualizacionOnline.h"
#include "program/shell/actualizacion/cActOnline.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "tests/program/shell/actualizacion/ServidorPrueba.h"
#include "tests/support/BasesPrueba.h"
#include "tests/support/program/Modales.h"

namespace Prueba {

// The names of the windows that were on screen while it lived.
class VentanasVistas {
 public:
  VentanasVistas() {
    QObject::connect(&reloj_, &QTimer::timeout, [this] {
      for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->objectName().isEmpty() && !nombres_.contains(w->objectName()))
          nombres_ << w->objectName();
    });
    reloj_.start(5);
  }
  const QStringList& nombres() const { return nombres_; }

 private:
  QTimer reloj_;
  QStringList nombres_;
};

// Clicks a window's button by name.
inline void Pulsar(QWidget* ventana, const char* boton) {
  if (auto* b = Hijo<QPushButton>(ventana, QString::fromLatin1(boton))) b->click();
}

}  // namespace Prueba

class ActualizacionPrueba : public ::testing::Test {
 protected:
  void SetUp() override {
    temporalAnterior_ = qgetenv("TMPDIR");
    qputenv("TMPDIR", temporal_.path().toLocal8Bit());
    RutaMdbMod = bases_.mod();
    RutaMdbLec = bases_.lec();
    cActOnline& act = objActOnline();
    act = cActOnline();
    act.URLAct = servidor_.Direccion();
    act.ProgVer1 = QStringLiteral("1");
    act.ProgVer2 = QStringLiteral("17");
    act.ProgVer3 = QStringLiteral("1");
    act.ActOnline = 1;
    act.PlazoDescargaMs = 1500;
    // The real pause before each check is its own test's.
    act.EsperaPreviaMs = 0;
  }
  void TearDown() override {
    objActOnline() = cActOnline();
    BaseIdioma = 0;
    qputenv("TMPDIR", temporalAnterior_);
  }

  // The flag as the user database holds it.
  int StoredActOnline() const {
    return bases_.ConsultarMod(QStringLiteral("SELECT ActOnline FROM tGeneral")).toInt();
  }

  Prueba::BasesPrueba bases_;
  QTemporaryDir temporal_;
  QByteArray temporalAnterior_;
  Prueba::ServidorPrueba servidor_;
};
