CQelTSTrigger
{
    tid = "28";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActPIDgn
            {
                hidx = "-1";
                nidx = "-1";
                ridx = "-1";
                taid = "255";
                type = "0";
            }
        }
    }
}
