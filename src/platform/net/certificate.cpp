/*
 * Turns OpenSSL certificates into plain Certificate values, builds chains from them and lets one
 * caller-supplied function judge TLS handshakes. Describe keeps the DER bytes of what it reads,
 * and ToStack parses those bytes again when OpenSSL objects are needed. InstallCertificateCheck
 * hangs JudgeHandshake on a context; during the handshake it hands the presented certificates to
 * the check and leaves the verdict in the shared TlsPeer. No chain is built on that path, so a
 * check that wants one has to call BuildCertificateChain.
 */
#include "platform/net/certificate.h"

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <exception>

#include "platform/base/log.h"
#include "platform/base/openssl.h"
#include "platform/net/tls.h"

namespace platform {
namespace {

using namespace openssl;

auto ReadDer(std::string_view der) {
  // d2i_X509 moves the pointer it is given past what it has read, hence a local one.
  const unsigned char* cursor = In(der);
  return Own(d2i_X509(nullptr, &cursor, der.size()), X509_free, "The certificate cannot be read");
}

std::string NameText(const X509_NAME* name) {
  // Without the ESC_MSB flag, letters beyond ASCII stay readable instead of turning into escaped
  // bytes.
  constexpr unsigned long kFlags = XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB;
  return Written([&](BIO* out) { return X509_NAME_print_ex(out, name, 0, kFlags) >= 0; });
}

// A damaged extension permits nothing.
std::vector<std::string> Purposes(X509* certificate) {
  const std::unique_ptr<EXTENDED_KEY_USAGE, decltype(&EXTENDED_KEY_USAGE_free)> usage(
      static_cast<EXTENDED_KEY_USAGE*>(X509_get_ext_d2i(certificate, NID_ext_key_usage, nullptr, nullptr)),
      EXTENDED_KEY_USAGE_free);
  std::vector<std::string> purposes;
  // The size of a null stack is -1, so an extension that cannot be decoded yields an empty list,
  // not the absent value that Describe leaves when there is no extension.
  for (int i = 0; i < sk_ASN1_OBJECT_num(usage.get()); ++i) {
    char id[128] = "";
    OBJ_obj2txt(id, sizeof id, sk_ASN1_OBJECT_value(usage.get(), i), /*no_name=*/1);
    purposes.push_back(id);
  }
  return purposes;
}

Certificate Describe(X509* source) {
  Certificate certificate;
  certificate.der = Written([&](BIO* out) { return i2d_X509_bio(out, source); });
  // The encoded version counts from 0: a stored 2 means version 3.
  certificate.version = static_cast<int>(X509_get_version(source)) + 1;
  certificate.subject = NameText(X509_get_subject_name(source));
  certificate.issuer = NameText(X509_get_issuer_name(source));
  // X509_get_key_usage answers with all bits set when the extension is missing, so its presence is
  // asked first.
  if (X509_get_ext_by_NID(source, NID_key_usage, -1) >= 0) certificate.key_usage = X509_get_key_usage(source) & 0xFFFF;
  if (X509_get_ext_by_NID(source, NID_ext_key_usage, -1) >= 0) certificate.extended_key_usage = Purposes(source);
  return certificate;
}

auto ToStack(const std::vector<Certificate>& certificates) {
  auto stack = Own(sk_X509_new_null(), [](STACK_OF(X509) * owned) { sk_X509_pop_free(owned, X509_free); });
  for (const Certificate& certificate : certificates) {
    // The object from ReadDer dies at the end of this statement; UP_REF gives the stack a
    // reference of its own.
    Check(X509_add_cert(stack.get(), ReadDer(certificate.der).get(), X509_ADD_FLAG_UP_REF), "Out of memory");
  }
  return stack;
}

std::vector<Certificate> Presented(X509_STORE_CTX* handshake) {
  std::vector<Certificate> presented = {Describe(X509_STORE_CTX_get0_cert(handshake))};
  STACK_OF(X509)* sent = X509_STORE_CTX_get0_untrusted(handshake);
  for (int i = 0; i < sk_X509_num(sent); ++i) {
    Certificate certificate = Describe(sk_X509_value(sent, i));
    // The sent list can contain the server's own certificate, which is already at the front.
    if (certificate != presented.front()) presented.push_back(std::move(certificate));
  }
  return presented;
}

int JudgeHandshake(X509_STORE_CTX* handshake, void* argument) {
  TlsPeer& peer = *static_cast<TlsPeer*>(argument);
  // Refusal stands until the check returns true. An exception therefore refuses too, and it is
  // caught here because it must not unwind through OpenSSL's C code.
  peer.refused = true;
  try {
    peer.refused = !peer.check || !peer.check(peer.host, Presented(handshake));
  } catch (const std::exception& error) {
    LogWarning(std::string("The certificate check failed: ") + error.what());
  }
  X509_STORE_CTX_set_error(handshake, peer.refused ? X509_V_ERR_APPLICATION_VERIFICATION : X509_V_OK);
  return !peer.refused;
}

}  // namespace

Certificate Certificate::FromDer(std::string_view der) { return Describe(ReadDer(der).get()); }
Certificate Certificate::FromPem(std::string_view pem) { return FromDer(CertificatePemToDer(pem)); }

CertificateChain BuildCertificateChain(const std::vector<Certificate>& presented,
                                       const std::vector<Certificate>& anchors) {
  if (presented.empty()) return {{}, {"no certificate"}};
  const auto untrusted = ToStack(presented);
  const auto trusted = ToStack(anchors);
  const auto context = Own(X509_STORE_CTX_new(), X509_STORE_CTX_free);
  // The context borrows the leaf and both stacks, so they are declared before it and destroyed
  // after it.
  Check(X509_STORE_CTX_init(context.get(), nullptr, sk_X509_value(untrusted.get(), 0), untrusted.get()),
        "Out of memory");
  X509_STORE_CTX_set0_trusted_stack(context.get(), trusted.get());
  // PARTIAL_CHAIN lets the chain end at an anchor that is not self-signed; TRUSTED_FIRST looks for
  // an issuer among the anchors before the presented ones.
  X509_STORE_CTX_set_flags(context.get(), X509_V_FLAG_PARTIAL_CHAIN | X509_V_FLAG_TRUSTED_FIRST);

  CertificateChain chain;
  if (X509_verify_cert(context.get()) <= 0) {
    chain.problems.push_back(X509_verify_cert_error_string(X509_STORE_CTX_get_error(context.get())));
    // Errors left in the thread's queue could be mistaken for those of a later OpenSSL call.
    ERR_clear_error();
  }
  STACK_OF(X509)* built = X509_STORE_CTX_get0_chain(context.get());
  for (int i = 0; i < sk_X509_num(built); ++i) chain.elements.push_back(Describe(sk_X509_value(built, i)));
  return chain;
}

void InstallCertificateCheck(SSL_CTX* context, TlsPeer& peer) {
  SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION);
  SSL_CTX_set_options(context, SSL_OP_NO_RENEGOTIATION);
  SSL_CTX_set_verify(context, SSL_VERIFY_PEER, nullptr);
  // This callback replaces OpenSSL's own chain verification; VERIFY_PEER makes its refusal end the
  // handshake.
  SSL_CTX_set_cert_verify_callback(context, JudgeHandshake, &peer);
}

}  // namespace platform
