// The console of the base layer: bounded line reads, the look for typed
// input and the end of the input, over a pipe.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "captura.h"
#include "tolvano.h"

namespace {

// Gives the console the read end of a pipe as its input, so a test decides which bytes are waiting
// and when the input ends.
class ConsolaBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(::pipe(fd_), 0);
        consola_pon_descriptores(fd_[0], -1);
    }
    // The console is taken off the pipe before the ends are closed, so it does not keep a
    // descriptor number that the system may hand out again.
    void TearDown() override
    {
        consola_pon_descriptores(-1, -1);
        cierra_escritura();
        ::close(fd_[0]);
    }
    void escribe(const std::string& s)
    {
        ASSERT_EQ(::write(fd_[1], s.data(), s.size()), static_cast<ssize_t>(s.size()));
    }
    // Closing the write end is what makes the reader see the end of input. The -1 lets a test
    // close it early and TearDown call this again without a double close.
    void cierra_escritura()
    {
        if (fd_[1] >= 0)
            ::close(fd_[1]);
        fd_[1] = -1;
    }
    int fd_[2] = {-1, -1};
};

TEST_F(ConsolaBase, HayTeclaSoloConBytesEsperando)
{
    EXPECT_FALSE(consola_hay_tecla(0));
    escribe("x\n");
    EXPECT_TRUE(consola_hay_tecla(0));
    char b[8];
    EXPECT_TRUE(consola_lee_linea(b, sizeof b));
    EXPECT_FALSE(consola_hay_tecla(0));
    cierra_escritura();
    EXPECT_FALSE(consola_hay_tecla(10));  // ended: nothing will come
    EXPECT_FALSE(consola_lee_linea(b, sizeof b));
    EXPECT_EQ(std::string(b), "");
}

TEST_F(ConsolaBase, LineasAcotadas)
{
    // Five bytes hold four characters and the terminator. "defghij" is cut to "defg" and its rest
    // is dropped, so the next read gives the empty line and not "hij". The last text has no
    // newline but still counts as a line; the read after it fails.
    escribe("abc\r\ndefghij\n\nfinal");
    cierra_escritura();
    char b[5] = {'X', 'X', 'X', 'X', 'X'};
    EXPECT_TRUE(consola_lee_linea(b, 5));
    EXPECT_EQ(std::string(b), "abc");
    EXPECT_TRUE(consola_lee_linea(b, 5));
    EXPECT_EQ(std::string(b), "defg");
    EXPECT_TRUE(consola_lee_linea(b, 5));
    EXPECT_EQ(std::string(b), "");
    EXPECT_TRUE(consola_lee_linea(b, 5));
    EXPECT_EQ(std::string(b), "fina");
    EXPECT_FALSE(consola_lee_linea(b, 5));

    CapturaInformes captura;
    EXPECT_FALSE(consola_lee_linea(nullptr, 5));
    EXPECT_FALSE(consola_lee_linea(b, 0));
    EXPECT_TRUE(captura.contiene("(buffer) != NULL"));
    EXPECT_TRUE(captura.contiene("tam > 0"));
}

TEST_F(ConsolaBase, RelojDelSistemaYFijado)
{
    const i64 antes = static_cast<i64>(::time(nullptr));
    const i64 ahora = consola_segundos();
    EXPECT_GE(ahora, antes);
    // A fixed clock replaces the system one until null puts the system clock back.
    consola_pon_reloj([]() -> i64 { return 42; });
    EXPECT_EQ(consola_segundos(), 42);
    consola_pon_reloj(nullptr);
    EXPECT_GE(consola_segundos(), ahora);
}

}  // namespace
