#include <QWidget>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "program/shell/ventanas/LlamadaPorNombre.h"
#include "program/shell/ventanas/RegistroVentanas.h"

namespace {

// A window that a lower layer opens by name and calls back by member name.
class frmPrueba_718 : public QWidget {
  Q_OBJECT
 public:
  explicit frmPrueba_718(QWidget* padre) : QWidget(padre) {}
  QString recibido;
  int veces = 0;

  Q_INVOKABLE void SelValorLista(const QString& codigo, int fila) {
    recibido = codigo + QString::number(fila);
    ++veces;
  }
  Q_INVOKABLE bool descarga() { return true; }
};

}  // namespace

VERTALO_REGISTRAR_VENTANA(frmPrueba_718, "frmPrueba_718")

namespace {

TEST(RegistroVentanas, OpensARegisteredWindowUnderItsRegisteredName) {
  QWidget padre;
  QWidget* ventana = RegistroVentanas::Crear(QStringLiteral("FRMPRUEBA_718"), &padre);
  ASSERT_NE(qobject_cast<frmPrueba_718*>(ventana), nullptr);
  EXPECT_EQ(ventana->objectName(), QStringLiteral("frmPrueba_718"));
  EXPECT_EQ(ventana->parentWidget(), &padre);
  EXPECT_TRUE(RegistroVentanas::Existe(QStringLiteral("frmprueba_718")));
}

TEST(RegistroVentanas, AnUnknownNameIsFault429AndOpensNothing) {
  QWidget padre;
  try {
    RegistroVentanas::Crear(QStringLiteral("frmNoExiste_718"), &padre);
    FAIL() << "no fault";
  } catch (const Kendrum::Fallo& f) {
    EXPECT_EQ(f.Numero(), Kendrum::FalloCrearObjeto);
    EXPECT_TRUE(f.Descripcion().contains(QStringLiteral("frmNoExiste_718")));
  }
  EXPECT_TRUE(padre.children().isEmpty());
}

TEST(LlamadaPorNombre, CallsAMemberByNameWithItsArgumentsAndReadsItsAnswer) {
  frmPrueba_718 ventana(nullptr);
  LlamarPorNombre(&ventana, "SelValorLista", QStringLiteral("MC"), 3);
  EXPECT_EQ(ventana.recibido, QStringLiteral("MC3"));
  EXPECT_TRUE(LlamarPorNombreConResultado<bool>(&ventana, "descarga"));
}

TEST(LlamadaPorNombre, AMissingMemberOrObjectIsFault438) {
  frmPrueba_718 ventana(nullptr);
  ventana.setObjectName(QStringLiteral("frmPrueba_718"));
  const auto falla = [](auto&& llamada) {
    try {
      llamada();
    } catch (const Kendrum::Fallo& f) {
      return f.Numero();
    }
    return 0L;
  };
  EXPECT_EQ(falla([&] { LlamarPorNombre(&ventana, "NoExiste"); }), 438);
  // The right name with arguments of the wrong kind is no call either.
  EXPECT_EQ(falla([&] { LlamarPorNombre(&ventana, "SelValorLista", 1.5); }), 438);
  EXPECT_EQ(falla([&] { LlamarPorNombre(nullptr, "SelValorLista"); }), 438);
  EXPECT_EQ(ventana.veces, 0);
}

}  // namespace

#include "test_RegistroVentanas.moc"
