CQelTSTrigger
{
    tid = "49";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActWorldPlayScript
            {
                sid = "-1";
                start = "1";
                taid = "255";
                uof = "0";
            }
        }
    }
}
