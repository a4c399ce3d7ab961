#include "update/sftpaio.h"

#if LIBSSH_VERSION_INT < SSH_VERSION_INT(0, 11, 0)

#include <new>

struct sftp_aio_struct
{
    sftp_file plik;
    uint32_t dlugosc; // the reply must be awaited with the length it was asked with
    uint32_t id;
};

namespace {

constexpr uint64_t dlugoscOdczytu = 32768;
// The packet that carries one read reply: the data plus the SFTP header.
constexpr uint64_t dlugoscPakietu = 34000;

} // namespace

sftp_limits_t sftp_limits(sftp_session sftp)
{
    if (sftp == nullptr)
        return nullptr;
    return new (std::nothrow) sftp_limits_struct{dlugoscPakietu, dlugoscOdczytu, dlugoscOdczytu, 0};
}

void sftp_limits_free(sftp_limits_t limits)
{
    delete limits;
}

ssize_t sftp_aio_begin_read(sftp_file file, size_t len, sftp_aio *aio)
{
    if (file == nullptr || aio == nullptr || len == 0)
        return SSH_ERROR;
    if (len > dlugoscOdczytu)
        len = dlugoscOdczytu;
    // Allocated before the request goes out: a reply nobody waits for would
    // stay queued in the session.
    sftp_aio uchwyt = new (std::nothrow) sftp_aio_struct{file, static_cast<uint32_t>(len), 0};
    if (uchwyt == nullptr)
        return SSH_ERROR;
    const int id = sftp_async_read_begin(file, uchwyt->dlugosc);
    if (id < 0) {
        delete uchwyt;
        return SSH_ERROR;
    }
    uchwyt->id = static_cast<uint32_t>(id);
    *aio = uchwyt;
    return static_cast<ssize_t>(len);
}

ssize_t sftp_aio_wait_read(sftp_aio *aio, void *buf, size_t buf_size)
{
    if (aio == nullptr || *aio == nullptr)
        return SSH_ERROR;
    sftp_aio uchwyt = *aio;
    int wynik = SSH_ERROR;
    if (buf != nullptr && buf_size >= uchwyt->dlugosc) {
        wynik = sftp_async_read(uchwyt->plik, buf, uchwyt->dlugosc, uchwyt->id);
        if (wynik == SSH_AGAIN)
            return SSH_AGAIN;
    }
    delete uchwyt;
    *aio = nullptr;
    return wynik;
}

void sftp_aio_free(sftp_aio aio)
{
    delete aio;
}

#endif
