CQelTSTrigger
{
    tid = "522";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSColRgn
            {
                crt = "1";
                x0 = "0";
                z2 = "10";
            }
        }
    }
}
