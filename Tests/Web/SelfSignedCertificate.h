#pragma once

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <string>

namespace tavik {

/// A key and a certificate for 127.0.0.1 that nobody has signed but itself, made afresh.
struct SelfSignedCertificate {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();

    SelfSignedCertificate() {
        // Versions count from zero: 2 means X.509 v3, which extensions require.
        X509_set_version(certificate, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        // Seconds from now; starting a minute back makes the certificate valid at once.
        X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_set_pubkey(certificate, key);
        // Points into the certificate, so it is not freed here.
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(certificate, name);
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
        for (const auto& [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                                         std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
            X509_add_ext(certificate, extension, -1);
            // The certificate keeps its own copy.
            X509_EXTENSION_free(extension);
        }
        // Must come last: the signature covers everything set above.
        X509_sign(certificate, key, EVP_sha256());
    }
    // A copy would free both objects twice.
    SelfSignedCertificate(const SelfSignedCertificate&) = delete;
    ~SelfSignedCertificate() {
        X509_free(certificate);
        EVP_PKEY_free(key);
    }

    std::string Pem() const {
        BIO* out = BIO_new(BIO_s_mem());
        PEM_write_bio_X509(out, certificate);
        char* data = nullptr;
        const long length = BIO_get_mem_data(out, &data);
        // Copied out before the BIO that owns the bytes is freed.
        std::string pem{data, static_cast<size_t>(length)};
        BIO_free(out);
        return pem;
    }
};

}  // namespace tavik
