// Every registered window, opened as the registry opens it, and every user
// control a window adds, shows each label, button, check box, group title and column heading whole
// in both languages: the text's width (and, for a label that wraps, its
// height) measured with the widget's own font against the room the widget
// gives it.

#include <QLineEdit>
#include <QStyleOptionFrame>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "program/records/ctrDatosPro.h"
#include "program/records/ctrDeclarado.h"
#include "program/records/ctrDpbi.h"
#include "program/records/ctrDpdoi.h"
#include "program/records/ctrDpfe.h"
#include "program/records/ctrDpfr.h"
#include "program/records/ctrListaDeclarados.h"
#include "program/shell/seleccion/ctrSelFichero.h"
#include "program/shell/ventanas/RegistroVentanas.h"
#include "program/shell/ventanas/VentanaMDI.h"
#include "tests/program/output/ImprGrabarPrueba.h"
#include "tests/support/program/TextosCortados.h"

namespace {

using Prueba::Cortados;

struct Idioma {
  const char* codigo;  // as the preferences store it
  const char* nombre;
};
const Idioma kIdiomas[] = {{"C", "Spanish"}, {"E", "Basque"}};

class TextosCaben : public ImprGrabarPrueba, public ::testing::WithParamInterface<Idioma> {
 protected:
  void SetUp() override {
    ImprGrabarPrueba::SetUp();
    Abrir(GetParam().codigo);
    ventana_->show();
    Declaracion(3);
  }
};

TEST_P(TextosCaben, InEveryRegisteredWindow) {
  const QStringList ventanas = RegistroVentanas::Registradas();
  ASSERT_GE(ventanas.size(), 7);
  for (const QString& nombre : ventanas) {
    SCOPED_TRACE(nombre.toStdString());
    QWidget* ventana = nullptr;
    try {
      ventana = MostrarVentana(nombre);
    } catch (const Kendrum::Fallo& f) {
      ADD_FAILURE() << nombre.toStdString() << " did not open: " << f.Descripcion().toStdString();
      continue;
    }
    Procesar();
    ASSERT_NE(ventana, nullptr);
    EXPECT_TRUE(ventana->isVisible());
    const QStringList cortados = Cortados(ventana);
    EXPECT_TRUE(cortados.isEmpty()) << cortados.join(u'\n').toStdString();
    if (auto* mdi = qobject_cast<VentanaMDI*>(ventana))
      mdi->Descargar();
    else
      ventana->close();
    Procesar();
  }
}

// The user controls the windows add into their containers.
struct Control {
  const char* nombre;
  QWidget* (*crear)(QWidget* contenedor);
};
template <class C>
QWidget* Crear(QWidget* contenedor) {
  return new C(contenedor);
}
const Control kControles[] = {
    {"ctrDatosPro", Crear<ctrDatosPro>},
    {"ctrDeclarado", Crear<ctrDeclarado>},
    {"ctrDpbi", Crear<ctrDpbi>},
    {"ctrDpdoi", Crear<ctrDpdoi>},
    {"ctrDpfe", Crear<ctrDpfe>},
    {"ctrDpfr", Crear<ctrDpfr>},
    {"ctrListaDeclarados", Crear<ctrListaDeclarados>},
    {"ctrSelFichero", Crear<ctrSelFichero>},
};

TEST_P(TextosCaben, InEveryUserControl) {
  for (const Control& c : kControles) {
    SCOPED_TRACE(c.nombre);
    QWidget contenedor;
    QWidget* control = c.crear(&contenedor);
    contenedor.resize(control->size());
    contenedor.show();
    Procesar();
    const QStringList cortados = Cortados(&contenedor);
    EXPECT_TRUE(cortados.isEmpty()) << cortados.join(u'\n').toStdString();
  }
}

// The records window's header names the return's type, the longest being
// "COMPLEMENTARIA", and its period, in boxes that show them whole.
TEST_P(TextosCaben, InTheRecordsWindowsHeader) {
  for (const char* tipo : {"C", "S"}) {
    SCOPED_TRACE(tipo);
    objListaDeclaraciones().Complementaria =
        QString::fromLatin1(tipo == std::string("C") ? "C" : "");
    objListaDeclaraciones().Sustitutiva = QString::fromLatin1(tipo == std::string("S") ? "S" : "");
    objListaDeclaraciones().Periodicidad = QStringLiteral("2");
    objListaDeclaraciones().Periodo = 12;  // the fourth quarter
    QWidget* ventana = MostrarVentana(QStringLiteral("frmDeclarados_718"));
    Procesar();
    for (const char* nombre : {"txtTipo", "txtPeriodo", "txtEjercicio", "txtCodInt"}) {
      const auto* caja = ventana->findChild<QLineEdit*>(QString::fromLatin1(nombre));
      ASSERT_NE(caja, nullptr) << nombre;
      EXPECT_FALSE(caja->text().isEmpty()) << nombre;
      QStyleOptionFrame opcion;
      opcion.initFrom(caja);
      opcion.lineWidth =
          caja->hasFrame() ? caja->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
      const QRect texto = caja->style()
                              ->subElementRect(QStyle::SE_LineEditContents, &opcion, caja)
                              .marginsRemoved(caja->textMargins());
      // Qt keeps two pixels of the contents free on each side.
      EXPECT_LE(caja->fontMetrics().horizontalAdvance(caja->text()), texto.width() - 4)
          << nombre << " \"" << caja->text().toStdString() << "\"";
    }
    qobject_cast<VentanaMDI*>(ventana)->Descargar();
    Procesar();
  }
}

INSTANTIATE_TEST_SUITE_P(Idiomas, TextosCaben, ::testing::ValuesIn(kIdiomas),
                         [](const auto& prueba) { return std::string(prueba.param.nombre); });

}  // namespace
