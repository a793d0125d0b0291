#pragma once
// The records window opened by name, as the returns window opens it, on
// fresh databases. The returns window is stood in for by a small window
// registered under its name; a test may stand in for the record editor too,
// through a records window that makes its editor otherwise: the editor's
// stand-in has a save button that asks its host for the list from inside its
// own handler.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>

#include <functional>

#include <gtest/gtest.h>

#include "program/records/TablaDeclarados.h"
#include "program/records/ctrListaDeclarados.h"
#include "program/records/frmDeclarados_718.h"
#include "program/returns/frmDeclaraciones_718.h"
#include "program/shell/controles/Twips.h"
#include "program/shell/ventanas/RegistroVentanas.h"
#include "program/shell/ventanas/VentanaMDI.h"
#include "tests/program/records/RegistrosPrueba.h"
#include "tests/support/program/VentanaPrograma.h"

class EditorSuplente : public QWidget {
 public:
  // The key a save gives the record.
  static inline int32_t claveGuardada = 0;

  explicit EditorSuplente(QWidget* contenedor) : QWidget(contenedor) {
    setFixedSize(Pixeles(10230), Pixeles(4500));
    auto* guardar = new QPushButton(this);
    guardar->setObjectName(QStringLiteral("cmdGuardar"));
    connect(guardar, &QPushButton::clicked, this, [this] {
      objDeclarado().CSDO = claveGuardada;
      qobject_cast<frmDeclarados_718*>(parentWidget()->parentWidget())->InsertarControl(1);
      // Still here after asking to be replaced.
      setProperty("guardado", true);
    });
  }
};

// The records window with its record editor made by `fabrica`.
class VentanaConEditor : public frmDeclarados_718 {
 public:
  using Fabrica = std::function<QWidget*(QWidget* contenedor)>;
  static inline Fabrica fabrica;

  using frmDeclarados_718::frmDeclarados_718;

 protected:
  QWidget* CrearEditor(QWidget* contenedor) override { return fabrica(contenedor); }
};

class DeclaracionesSuplente : public VentanaMDI {
 public:
  using VentanaMDI::VentanaMDI;
};

class VentanaDeclaradosPrueba : public RegistrosPrueba {
 protected:
  void SetUp() override {
    RegistrosPrueba::SetUp();
    RegistroVentanas::Registrar(QStringLiteral("frmDeclaraciones_718"), [](QWidget* p) -> QWidget* {
      return new DeclaracionesSuplente(p);
    });
  }
  void TearDown() override {
    delete ventana_.data();
    // The windows the program opened by name: the returns window, and a
    // records window a test opened again after deleting its first one.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == u"frmDeclaraciones_718" || w->objectName() == u"frmDeclarados_718")
        delete w;
    // The program's own windows again.
    Prueba::DevolverVentana<frmDeclarados_718>("frmDeclarados_718");
    Prueba::DevolverVentana<frmDeclaraciones_718>("frmDeclaraciones_718");
  }

  // From now on the records window makes its record editor with `fabrica`.
  static void PonerEditor(VentanaConEditor::Fabrica fabrica) {
    VentanaConEditor::fabrica = std::move(fabrica);
    RegistroVentanas::Registrar(QStringLiteral("frmDeclarados_718"),
                                [](QWidget* p) -> QWidget* { return new VentanaConEditor(p); });
  }
  static void RegistrarEditor() {
    PonerEditor([](QWidget* c) -> QWidget* { return new EditorSuplente(c); });
  }

  // Opens the window by name, as the returns window does, and lets it fill.
  void Abrir() {
    ventana_ =
        qobject_cast<frmDeclarados_718*>(MostrarVentana(QStringLiteral("frmDeclarados_718")));
    ASSERT_TRUE(ventana_);
    Procesar();
  }

  static void Procesar() {
    for (int i = 0; i < 3; ++i) {
      QCoreApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }

  QWidget* CtrDatos() const {
    const auto controles = ventana_->findChildren<QWidget*>(QStringLiteral("ctrdatos"));
    EXPECT_EQ(controles.size(), 1);
    return controles.value(0);
  }
  ctrListaDeclarados* Lista() const { return qobject_cast<ctrListaDeclarados*>(CtrDatos()); }
  QTableView* Tabla() const { return Lista()->lsvDeclarados(); }
  template <class T = QWidget>
  T* En(const char* nombre) const {
    return ventana_->findChild<T*>(QString::fromLatin1(nombre));
  }
  QString Texto(const char* caja) const { return En<QLineEdit>(caja)->text(); }
  int32_t ClaveActual() const {
    return Tabla()->currentIndex().data(TablaDeclarados::kRolClave).toInt();
  }
  std::vector<int32_t> Claves() const {
    std::vector<int32_t> claves;
    const QAbstractItemModel* m = Tabla()->model();
    for (int i = 0; i < m->rowCount(); ++i)
      claves.push_back(m->index(i, 0).data(TablaDeclarados::kRolClave).toInt());
    return claves;
  }

  QPointer<frmDeclarados_718> ventana_;
};
