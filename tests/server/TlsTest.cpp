#include <csignal>

#include <httplib.h>

#include "server/ServerTest.h"

namespace {

/// Two authorities, a server certificate from the first and a client certificate from each, made with openssl.
class TlsTest : public ServerTest {
protected:
    void SetUp() override {
        // A client still writing when the server refuses its certificate gets a failed request, as the game's does,
        // rather than a signal that ends the test program.
        std::signal(SIGPIPE, SIG_IGN);
        ServerTest::SetUp();
        const std::string key = "-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
        for (const char* ca : {"ca1", "ca2"}) {
            Openssl(fmt::format("req -x509 {} -keyout {}.key -out {}.pem -days 2 -subj /CN={}", key, ca, ca, ca));
        }
        const std::pair<const char*, const char*> signedBy[] = {
            {"server", "ca1"}, {"client1", "ca1"}, {"client2", "ca2"}};
        for (const auto& [name, ca] : signedBy) {
            Openssl(fmt::format("req {} -keyout {}.key -out {}.csr -subj /CN=127.0.0.1", key, name, name));
            folder.Write("san.ext", "subjectAltName=IP:127.0.0.1\n");
            Openssl(
                fmt::format("x509 -req -in {}.csr -CA {}.pem -CAkey {}.key -CAcreateserial -out {}.pem -days 2 "
                            "-extfile san.ext",
                            name, ca, ca, name));
        }
        settings.certificateFile = Path("server.pem");
        settings.privateKeyFile = Path("server.key");
        settings.clientCaFile = Path("ca1.pem");
        Restart();
    }

    std::string Path(const std::string& name) const { return (folder.Path() / name).string(); }

    void Openssl(const std::string& arguments) {
        const std::string command =
            "cd '" + folder.Path().string() + "' && openssl " + arguments + " > openssl.log 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    /// The status of a registration through a client that trusts `ca` and shows the certificate `name`. A long one is
    /// still being written when the server refuses the certificate.
    int Register(const std::string& ca, const std::string& name, size_t padding = 0) {
        httplib::SSLClient tls("127.0.0.1", listener->Port(), Path(name + ".pem"), Path(name + ".key"));
        tls.set_ca_cert_path(Path(ca + ".pem").c_str());
        tls.enable_server_certificate_verification(true);
        const auto reply =
            tls.Post("/PellwickService/velunderAccount/add", httplib::Params{{"userName", "brannoc"},
                                                                             {"passWord", "pass-word"},
                                                                             {"nickName", "42"},
                                                                             {"phoneId", "p"},
                                                                             {"padding", std::string(padding, 'p')}});
        return reply ? reply->status : 0;
    }
};
RUN_ON_BOTH_BACKENDS(TlsTest);

constexpr size_t kLong = 4 << 20;

TEST_P(TlsTest, ServesOnlyClientsThatTheConfiguredAuthoritySigned) {
    const std::string before = Snapshot();
    EXPECT_EQ(Register("ca1", "client2", kLong), 0);
    // Nor does a client that trusts another authority take this server's certificate.
    EXPECT_EQ(Register("ca2", "client1", kLong), 0);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(Register("ca1", "client1"), 200);
    EXPECT_EQ(Db().Query("SELECT user_name FROM accounts").size(), 1u);
}

}  // namespace
