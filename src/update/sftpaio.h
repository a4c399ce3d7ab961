#ifndef SFTPAIO_H
#define SFTPAIO_H

#include <libssh/libssh.h>
#include <libssh/sftp.h>

#if LIBSSH_VERSION_INT < SSH_VERSION_INT(0, 11, 0)

// libssh before 0.11 (Debian 12 ships 0.10) has neither the aio read handles
// nor the server limits, only the older pair sftp_async_read_begin /
// sftp_async_read. These give the client the newer shapes over that pair, so
// that SftpDownloader reads the same on both; from 0.11 on the library's own
// functions are used and this file declares nothing.
//
// Semantics the client relies on:
// - sftp_aio_begin_read sends one read request at the file's current offset,
//   moves the offset on, and returns the count requested (at most the limit),
//   or SSH_ERROR;
// - sftp_aio_wait_read blocks for that request's reply and returns the bytes
//   read (0 at the end of the file) or SSH_ERROR; except for SSH_AGAIN it is
//   then done with the handle: it frees it and sets it to null;
// - sftp_aio_free accepts null;
// - sftp_limits cannot ask the server here and reports a read length of
//   32 KiB, the size every SFTP server must accept.

struct sftp_aio_struct;
typedef struct sftp_aio_struct *sftp_aio;

struct sftp_limits_struct
{
    uint64_t max_packet_length;
    uint64_t max_read_length;
    uint64_t max_write_length;
    uint64_t max_open_handles;
};
typedef struct sftp_limits_struct *sftp_limits_t;

sftp_limits_t sftp_limits(sftp_session sftp);
void sftp_limits_free(sftp_limits_t limits);

ssize_t sftp_aio_begin_read(sftp_file file, size_t len, sftp_aio *aio);
ssize_t sftp_aio_wait_read(sftp_aio *aio, void *buf, size_t buf_size);
void sftp_aio_free(sftp_aio aio);

#endif

#endif // SFTPAIO_H
