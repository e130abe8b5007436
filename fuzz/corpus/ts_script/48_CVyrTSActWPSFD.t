CQelTSTrigger
{
    tid = "48";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActWPSFD
            {
                sid = "65535";
                taid = "255";
            }
        }
    }
}
